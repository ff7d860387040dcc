// The process entry of the studio: start the framework, build the studio
// object, run it (or compile unattended), shut down in order.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <unistd.h>

#include "generate/generators.h"
#include "studio/command_line.h"
#include "studio/document/studio_documents.h"
#include "studio/studio_app.h"
#include "ui/container.h"
#include "ui/framework.h"

namespace {

// The command line as one text after the program name.
std::string commandLineText(int argc, char** argv) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    text += argv[i];
  }
  return text;
}

// PIVORA_SHOWN_EXIT=<file.png|-> (screenshots and start-up timing): once the
// main window is on screen, save a picture of it unless "-" and quit.
void exitWhenShown(QWidget* window, const QElapsedTimer& clock) {
  const QByteArray target = qgetenv("PIVORA_SHOWN_EXIT");
  if (target.isEmpty()) return;
  QTimer::singleShot(0, window, [window, target, &clock] {
    // Let the page view and the panes paint once.
    QTimer::singleShot(target == "-" ? 0 : 1500, window, [window, target, &clock] {
      fprintf(stderr, "main window shown after %lld ms\n", static_cast<long long>(clock.elapsed()));
      if (target != "-") window->grab().save(QString::fromLocal8Bit(target));
      QApplication::quit();
    });
  });
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  const pivora::studio::CommandLine line = pivora::studio::parseCommandLine(commandLineText(argc, argv));
  // An unattended compile needs no display.
  if (line.compile && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The page view's sandbox refuses to start as root.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);

  if (!pivora::ui::FrameworkInit()) return -1;
  pivora::installGenerators();
  auto* studio = new (std::nothrow) pivora::studio::StudioApp(QCoreApplication::applicationFilePath());
  if (!studio) {
    pivora::ui::FrameworkExit();
    return static_cast<int>(pivora::E_OUTOFMEMORY);
  }
  // Unattended without a display nobody could answer a message box.
  if (line.compile && QGuiApplication::platformName() == QLatin1String("offscreen"))
    studio->setMessageSink(pivora::studio::writeMessageLine);

  const pivora::HRESULT status =
      studio->Initialise(line.compile, line.java, QString::fromStdString(line.fileArgument));
  if (pivora::succeeded(status)) {
    if (line.compile) {
      studio->OnCommand(pivora::studio::cmd::kCompile, nullptr);
      studio->container()->close();
    } else {
      studio->container()->show();
      exitWhenShown(studio->container(), clock);
      QApplication::exec();
    }
  }
  // An unattended compile that wrote nothing or failed tells its caller.
  const pivora::studio::StudioDocuments* documents = studio->documents();
  const bool compileFailed = line.compile && (pivora::failed(status) || !documents ||
                                              documents->lastCompile() != pivora::CompileResult::Written);
  studio->Shutdown();
  studio->Release();
  pivora::ui::FrameworkExit();
  return compileFailed ? 1 : 0;
}
