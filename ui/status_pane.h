#pragma once
// A status bar divided into parts by their right edges (-1: to the end), each
// with one line of text, and a size grip in the corner when asked for.
#include <QWidget>
#include <vector>

class QSizeGrip;

namespace pivora::ui {

class StatusPane : public QWidget {
  Q_OBJECT
 public:
  StatusPane(bool sizeGrip, QWidget* parent = nullptr);

  void setParts(std::vector<int> rightEdges);
  const std::vector<int>& parts() const { return edges_; }
  void setText(int part, const QString& text);
  QString text(int part) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::vector<int> edges_{-1};
  std::vector<QString> texts_{QString()};
  QSizeGrip* grip_ = nullptr;
};

}  // namespace pivora::ui
