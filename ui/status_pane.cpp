/*
 * Draws a row of text parts bounded by the right edges given to setParts, with an optional size
 * grip kept in the bottom-right corner; texts are stored per part and each change schedules a
 * repaint.
 */
#include "ui/status_pane.h"

#include <QPainter>
#include <QSizeGrip>
#include <QStyle>

namespace pivora::ui {

StatusPane::StatusPane(bool sizeGrip, QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  if (sizeGrip) grip_ = new QSizeGrip(this);
}

void StatusPane::setParts(std::vector<int> rightEdges) {
  edges_ = std::move(rightEdges);
  // Resizing keeps the texts of parts that still exist and gives new parts empty text.
  texts_.resize(edges_.size());
  update();
}

void StatusPane::setText(int part, const QString& text) {
  // Out-of-range parts are ignored, as is unchanged text, which spares a repaint.
  if (part < 0 || part >= static_cast<int>(texts_.size()) || texts_[part] == text) return;
  texts_[part] = text;
  update();
}

QString StatusPane::text(int part) const {
  return part >= 0 && part < static_cast<int>(texts_.size()) ? texts_[part] : QString();
}

void StatusPane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  int left = 0;
  for (std::size_t i = 0; i < edges_.size(); ++i) {
    // A negative edge, or one past the width, ends at the widget's right; with width 300 and edges
    // {100, -1}, part 0 runs from x 0 with width 98 and part 1 starts at 100 with width 198.
    const int right = edges_[i] < 0 ? width() : std::min(edges_[i], width());
    const QRect part(left, 1, right - left - 2, height() - 2);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(part.topLeft(), part.topRight());
    painter.drawLine(part.topLeft(), part.bottomLeft());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(part.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, texts_[i]);
    left = right;
  }
}

void StatusPane::resizeEvent(QResizeEvent*) {
  if (!grip_) return;
  const QSize hint = grip_->sizeHint();
  grip_->setGeometry(width() - hint.width(), height() - hint.height(), hint.width(), hint.height());
}

}  // namespace pivora::ui
