#include "StandardDescriptors.h"

#include <fcntl.h>
#include <io.h>

// A program started without a console or redirection has descriptors 0 to 2
// with no handle behind them; each is opened on NUL, as on Linux on
// /dev/null, for the direction it is not used in.
void OpenClosedStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (_get_osfhandle(descriptor) != -1)
            continue;
        const int opened = _open("NUL", (descriptor == 0 ? _O_WRONLY : _O_RDONLY) | _O_NOINHERIT);
        if (opened != -1 && opened != descriptor) {
            _dup2(opened, descriptor);
            _close(opened);
        }
    }
}
