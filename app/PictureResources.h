#pragma once

#include <QIcon>
#include <QPixmap>

// The compiled-in pictures of res/ by id, for the window's controls.
QPixmap PicturePixmap(int id);

// The program's icon, the 32-pixel picture of res/.
QIcon ProgramIcon();
