#pragma once
// ColorPicker: the pop-up that picks a colour for a colour row, with the
// pages "Custom" (any colour, current and new side by side), "Web" (the named
// web colours) and "System" (the system colours). OK gives "#rrggbb".
#include <QWidget>
#include <optional>

class QListWidget;
class QTabWidget;
class QSlider;

namespace pivora::studio::grid {

class ColorField;

class ColorPicker final : public QWidget {
 public:
  explicit ColorPicker(QWidget* parent = nullptr);

  // Shows the picker with its right edge at `cellTopLeft` (global) and waits
  // for OK or Cancel; the chosen colour, or nothing.
  std::optional<QString> pick(const QString& value, const QPoint& cellTopLeft);

  // The steps of pick, for the tests.
  void prepare(const QString& value);
  int page() const;
  void setPage(int page);
  QString selectedName() const;
  void selectName(const QString& name);
  QString result() const;  // what OK gives now

  static constexpr int kWidth = 243;
  static constexpr int kHeight = 227;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QListWidget* pageList() const;
  void finish(bool ok);
  void setNew(const QColor& color);

  QTabWidget* tabs_;
  ColorField* field_;
  QSlider* brightness_;
  QWidget* current_;
  QWidget* new_;
  QListWidget* web_;
  QListWidget* system_;
  QColor chosen_;
  std::optional<QString> answer_;
  bool waiting_ = false;
};

}  // namespace pivora::studio::grid
