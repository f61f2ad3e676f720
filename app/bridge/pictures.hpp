#pragma once
// Packaged pictures drawn by the program itself (flying coins, request bubbles): each read and drawn
// once at the size it is shown, then shared.
#include <QImage>
#include <QString>

namespace pirel::app {

// The picture at `address` (as Platform.image gives it) fitted into a square of `side` pixels; a
// picture that is not packaged is an empty image.
QImage packagedPicture(const QString& address, int side);

}  // namespace pirel::app
