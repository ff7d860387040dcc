#include "ui/framework.h"

#include <QApplication>
#include <QFile>

namespace pivora::ui {

bool FrameworkInit() {
  // The window descriptions travel inside the program; without them no pane
  // can be made.
  return qApp != nullptr && QFile::exists(QStringLiteral(":/windows/07.obj"));
}

void FrameworkExit() {}

}  // namespace pivora::ui
