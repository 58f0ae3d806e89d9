#pragma once
// Pictures drawn by the view itself, named by an Image control's picture
// instead of a file: the About window's two portraits and the practice
// row's arrows.
#include <QPixmap>
#include <QSize>
#include <string>

namespace lv::qt {

// The picture of that name drawn at the size; a null pixmap for any other name.
QPixmap builtinPicture(const std::string& name, QSize size);

}  // namespace lv::qt
