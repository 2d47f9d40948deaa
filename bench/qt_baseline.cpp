// The plain Qt programs the benchmarks compare the program with, linked
// with Qt Widgets alone:
//   empty        an empty window
//   label        a window with one label
//   line-edit    a window with one label that shows a window with one line
//                edit when the space bar is pressed. The label is drawn
//                before the key, as the program has drawn its word before
//                the space bar: the key then pays for the new window, not
//                for starting fontconfig and loading the first font.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

namespace {

class SpaceOpensLineEdit : public QWidget {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() != Qt::Key_Space || second_ != nullptr) return;
    second_ = new QWidget;
    second_->setWindowTitle("Line edit");
    auto* layout = new QVBoxLayout(second_);
    auto* edit = new QLineEdit(second_);
    layout->addWidget(edit);
    second_->show();
    second_->activateWindow();
    edit->setFocus();
  }

 private:
  QWidget* second_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const char* mode = argc > 1 ? argv[1] : "empty";
  QWidget* window = std::strcmp(mode, "line-edit") == 0 ? new SpaceOpensLineEdit : new QWidget;
  if (std::strcmp(mode, "empty") != 0) {
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel("Tavrolt", window));
  }
  window->setWindowTitle("Qt baseline");
  window->resize(400, 300);
  window->show();
  window->activateWindow();
  return application.exec();
}
