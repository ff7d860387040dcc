#pragma once
// OLE colours of window descriptions turned into Qt colours: a system colour
// reference takes the application palette's matching role.
#include <QColor>
#include <QPalette>

#include "ui/window_description.h"

namespace pivora::ui {

// The palette role that stands for a system colour index.
QPalette::ColorRole systemColorRole(std::uint32_t index);
QColor toQColor(OleColor color, const QPalette& palette);

}  // namespace pivora::ui
