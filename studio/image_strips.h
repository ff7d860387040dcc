#pragma once
// The studio's images, drawn by the program itself: the 13-image toolbar
// strip (the application toolbar's six, then the object toolbar's seven), its
// disabled look, and the five tree images in node-kind order.
#include <QIcon>
#include <QPixmap>

namespace pivora::studio {

inline constexpr int kImageSize = 16;

QPixmap toolbarStrip();
QPixmap disabledToolbarStrip();
QPixmap treeStrip();

// Image `index` of a strip.
QPixmap stripImage(const QPixmap& strip, int index);
// A toolbar icon with its normal and disabled looks.
QIcon toolbarIcon(int index);

}  // namespace pivora::studio
