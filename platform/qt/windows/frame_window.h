// A standard frame's Qt widget: its action bar on top and its client below
// it, filling the rest. Qt's QMainWindow would bring the code of docks,
// tool bars and a status bar that no frame has. platform/*.cpp only.
#pragma once
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

class FrameWindow : public QWidget {
 public:
  FrameWindow() : layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
  }

  void setActionBar(QMenuBar* bar) {
    bar_ = bar;
    layout_->setMenuBar(bar);
  }
  QMenuBar* actionBar() const { return bar_; }
  void setClient(QWidget* client) { layout_->addWidget(client); }

 private:
  QVBoxLayout* layout_;
  QPointer<QMenuBar> bar_;
};
