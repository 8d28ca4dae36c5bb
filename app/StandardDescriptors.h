#pragma once

// Descriptors 0, 1 and 2 that the caller left closed (`<&-`, `>&-`) would be
// handed to the next file the program opens: Qt's event descriptor read as
// standard input, a picture written to as standard output. Each closed one is
// opened on /dev/null for the direction it is not used in, so reading or
// writing it still fails as on a closed descriptor (reported as such) and no
// file takes its number. Call first thing in main.
void OpenClosedStandardDescriptors();
