/*
 * Decodes compiled-in pictures, found by id, into pixmaps and the program's icon; an id without
 * data gives a null pixmap.
 */
#include "PictureResources.h"

#include "ControlIds.h"
#include "EmbeddedResources.h"

QPixmap PicturePixmap(int id)
{
    const EmbeddedResource file = FindEmbeddedResource(id);
    QPixmap pixmap;
    if (file.data)
        pixmap.loadFromData(file.data, static_cast<uint>(file.size));
    return pixmap;
}

QIcon ProgramIcon()
{
    QIcon icon;
    icon.addPixmap(PicturePixmap(IDI_PROGRAM));
    return icon;
}
