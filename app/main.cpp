#include "ProgramStart.h"

int main(int argc, char** argv)
{
    return RunOrvessa(argc, argv);
}
