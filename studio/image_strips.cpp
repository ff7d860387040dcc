/*
 * Draws the studio's images with QPainter, each into a 16-pixel cell of a horizontal strip. Every
 * table entry is a lambda that draws in local 0..15 coordinates; drawStrip shifts the painter to
 * cell i before calling entry i, so an entry's position in kToolbarImages or kTreeImages is the
 * index callers pass to stripImage and toolbarIcon, and inserting an entry shifts every later
 * index. The disabled strip is made from the normal one by greying each pixel, and toolbarIcon
 * draws both strips only once.
 */
#include "studio/image_strips.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace pivora::studio {
namespace {

using Drawing = std::function<void(QPainter&)>;

// The shared palette, so all images match in ink, paper and accent colours.
const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 245);
const QColor kAccent(40, 90, 170);
const QColor kWarm(200, 150, 40);

// A sheet with its top-right corner cut from (10,1) to (13,4); the two lines draw the fold.
void page(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawPolygon(QPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
  p.drawLine(10, 1, 10, 4);
  p.drawLine(10, 4, 13, 4);
}

void folder(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(kWarm);
  p.drawPolygon(QPolygon({{1, 4}, {6, 4}, {7, 5}, {14, 5}, {14, 13}, {1, 13}}));
}

// Bold 11-pixel text centred in the whole cell; the changed font and pen last until drawStrip
// restores the painter.
void text(QPainter& p, const QString& t, const QColor& color) {
  QFont font = p.font();
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.setPen(color);
  p.drawText(QRect(0, 0, kImageSize, kImageSize), Qt::AlignCenter, t);
}

// A triangular head with its tip at (8,2) pointing up or (8,14) pointing down, and a shaft from x
// 6 to 10; with no pen only the fill shows.
void arrow(QPainter& p, bool up) {
  p.setPen(Qt::NoPen);
  p.setBrush(kAccent);
  if (up)
    p.drawPolygon(QPolygon({{8, 2}, {14, 8}, {10, 8}, {10, 14}, {6, 14}, {6, 8}, {2, 8}}));
  else
    p.drawPolygon(QPolygon({{8, 14}, {14, 8}, {10, 8}, {10, 2}, {6, 2}, {6, 8}, {2, 8}}));
}

const Drawing kToolbarImages[] = {
    [](QPainter& p) { page(p); },  // New
    [](QPainter& p) { folder(p); },  // Open
    [](QPainter& p) {  // Save: a disk
      p.setPen(kInk);
      p.setBrush(kAccent);
      p.drawRect(2, 2, 11, 11);
      p.setBrush(kPaper);
      p.drawRect(4, 2, 7, 4);
    },
    [](QPainter& p) {  // Compile: a gear-like wheel
      p.setPen(QPen(kInk, 2));
      p.setBrush(kWarm);
      p.drawEllipse(3, 3, 10, 10);
      p.setBrush(kPaper);
      p.drawEllipse(6, 6, 4, 4);
    },
    [](QPainter& p) { text(p, "?", kAccent); },  // Help
    [](QPainter& p) { text(p, "i", kAccent); },  // About
    [](QPainter& p) {  // Cut: scissors
      p.setPen(QPen(kInk, 1.5));
      p.drawLine(4, 2, 11, 10);
      p.drawLine(11, 2, 4, 10);
      p.drawEllipse(1, 10, 4, 4);
      p.drawEllipse(10, 10, 4, 4);
    },
    [](QPainter& p) {  // Copy: two pages
      p.setPen(kInk);
      p.setBrush(kPaper);
      p.drawRect(1, 1, 8, 10);
      p.drawRect(6, 4, 8, 10);
    },
    [](QPainter& p) {  // Paste: a clipboard
      p.setPen(kInk);
      p.setBrush(kWarm);
      p.drawRect(2, 2, 11, 12);
      p.setBrush(kPaper);
      p.drawRect(5, 1, 5, 3);
      p.drawRect(6, 6, 7, 8);
    },
    [](QPainter& p) { text(p, "+", QColor(30, 130, 50)); },  // Insert
    [](QPainter& p) { text(p, "\u00D7", QColor(190, 30, 30)); },  // Delete
    [](QPainter& p) { arrow(p, true); },  // Move Up
    [](QPainter& p) { arrow(p, false); },  // Move Down
};

const Drawing kTreeImages[] = {
    [](QPainter& p) {  // root: the whole menu
      p.setPen(kInk);
      p.setBrush(kAccent);
      p.drawRect(1, 2, 13, 11);
      p.setBrush(kPaper);
      p.drawRect(3, 5, 9, 6);
    },
    [](QPainter& p) { folder(p); },  // group
    [](QPainter& p) {  // item
      p.setPen(kInk);
      p.setBrush(kPaper);
      p.drawRect(1, 5, 13, 6);
      p.drawLine(3, 8, 10, 8);
    },
    [](QPainter& p) { text(p, "A", kInk); },  // font
    [](QPainter& p) {  // menu bar
      p.setPen(kInk);
      p.setBrush(kWarm);
      p.drawRect(1, 5, 13, 5);
      p.drawLine(5, 5, 5, 10);
      p.drawLine(9, 5, 9, 10);
    },
};

template <std::size_t N>
QPixmap drawStrip(const Drawing (&images)[N]) {
  // The width is N cells: the toolbar's 13 entries give 208 by 16, and the tree's 5 give 80 by 16.
  QPixmap strip(kImageSize * static_cast<int>(N), kImageSize);
  // A transparent fill keeps the pixels an image does not paint see-through.
  strip.fill(Qt::transparent);
  QPainter painter(&strip);
  painter.setRenderHint(QPainter::Antialiasing);
  for (std::size_t i = 0; i < N; ++i) {
    // save and restore keep one drawing's translation, pen, brush and font from leaking into the
    // next cell.
    painter.save();
    painter.translate(static_cast<int>(i) * kImageSize, 0);
    images[i](painter);
    painter.restore();
  }
  return strip;
}

}  // namespace

QPixmap toolbarStrip() { return drawStrip(kToolbarImages); }

QPixmap disabledToolbarStrip() {
  // Converting to ARGB32 gives every pixel its own colour and alpha to read and write.
  QImage image = toolbarStrip().toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // This maps grey 0..255 into the flat light range 110..195: black becomes 110 and white 195.
      // Keeping the alpha leaves transparent pixels transparent.
      const int grey = 110 + qGray(c.rgb()) / 3;
      image.setPixelColor(x, y, QColor(grey, grey, grey, c.alpha()));
    }
  return QPixmap::fromImage(image);
}

QPixmap treeStrip() { return drawStrip(kTreeImages); }

QPixmap stripImage(const QPixmap& strip, int index) {
  return strip.copy(index * kImageSize, 0, kImageSize, kImageSize);
}

QIcon toolbarIcon(int index) {
  // Function-local statics draw each strip on the first call only; QPixmap needs the Qt GUI
  // application to exist by then.
  static const QPixmap normal = toolbarStrip();
  static const QPixmap disabled = disabledToolbarStrip();
  QIcon icon(stripImage(normal, index));
  icon.addPixmap(stripImage(disabled, index), QIcon::Disabled);
  return icon;
}

}  // namespace pivora::studio
