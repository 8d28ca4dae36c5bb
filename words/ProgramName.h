#pragma once

// Qt's application name and version, as --version, the message boxes and the
// settings' file use them. Set once, in main(), before any application object
// or private library exists: the name lives in Qt Core, which the program and
// its libraries share.
void NameApplication();
