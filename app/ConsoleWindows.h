#pragma once

// The program's console on Windows, where one source makes two programs:
// orvessa.exe, a GUI program that Explorer and the Start menu open with no
// console window, and orvessa.com, a console program that cmd.exe and
// PowerShell find first when `orvessa` is typed (.COM before .EXE), wait
// for, and take the output and exit status of. (A GUI program that attached
// itself to its parent's console would not be waited for: its output would
// run into the next prompt, and its status would be lost.)

// Text for a console is written as UTF-8, as through a pipe or into a file:
// the console is switched to UTF-8 for as long as the program runs, and
// given back its code page at the end. Call first thing in main.
void UseUtf8Console();

// orvessa.com asked for the window hands it to orvessa.exe beside it, so the
// console is free again at once, as when a GUI program is typed; the status
// says whether it started.
int OpenWindowFromConsole();
