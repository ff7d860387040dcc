// The studio as a real process: the unattended compile
// (`pivora-studio /compile FILE`) on a copy of the bundled example in a
// temporary folder without a display, and a hosted start.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>
#include <fstream>

#include "model/objects/root.h"
#include "test_host.h"

namespace pivora::studio {
namespace {

class UnattendedCompileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    std::filesystem::create_directory(path("config"));
    std::filesystem::create_directory(path("runtime"));
    std::filesystem::permissions(path("runtime"), std::filesystem::perms::owner_all);
    // The bundled example with a compile folder beside it.
    Ref<QVPivora> root = QVPivora::create();
    ASSERT_TRUE(succeeded(root->LoadState(WideText::fromUtf8(PIVORA_EXAMPLE_PROJECT))));
    root->put_LocalCompilePath(u"./Compile");
    ASSERT_TRUE(succeeded(root->SaveState(WideText::fromUtf8(path("example.pvs")))));
  }

  std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

  struct Run {
    int exitCode;
    QString errors;
  };
  Run run(const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display at all: the program has to choose the offscreen platform.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(path("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(path("runtime")));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(PIVORA_STUDIO_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
  }

  QTemporaryDir dir;
};

TEST_F(UnattendedCompileTest, CompilesSilentlyAndLeavesTheRecentFilesAlone) {
  const Run result = run({QStringLiteral("/COMPILE"), QString::fromStdString(path("example.pvs"))});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
  for (const char* name : {"loader.js", "snippets.txt", "ie6.js", "ie7.js", "ie8.js", "ie9.js", "ie10.js", "moz1.js",
                           "op7.js", "op8.js", "op9.js", "fallback.js"})
    EXPECT_TRUE(std::filesystem::exists(path(std::string("Compile/") + name))) << name;
  std::ifstream settings(path("config/Quorvel/ZUDevazo.conf"));
  const std::string stored{std::istreambuf_iterator<char>(settings), std::istreambuf_iterator<char>()};
  EXPECT_EQ(stored.find("example.pvs"), std::string::npos);
  // No preview page is left beside the project.
  for (const auto& e : std::filesystem::directory_iterator(dir.path().toStdString()))
    EXPECT_FALSE(e.path().filename().string().starts_with("ZUDevazo6_")) << e.path();
}

TEST_F(UnattendedCompileTest, FailuresGoToStandardErrorWithANonZeroExit) {
  std::ofstream(path("broken.pvs")) << "not a state file";
  Run result = run({QStringLiteral("/compile"), QString::fromStdString(path("broken.pvs"))});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_EQ(result.errors.trimmed(), QStringLiteral("Quorvel Pivora Studio: Error reading from file"));

  std::ofstream(path("Compile")) << "a file where the folder should be";
  result = run({QStringLiteral("/compile"), QString::fromStdString(path("example.pvs"))});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_EQ(result.errors.trimmed(), QStringLiteral("Quorvel Pivora Studio: Error writing to destination file"));

  // Nothing to compile: an untitled document.
  result = run({QStringLiteral("/compile")});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
}

}  // namespace
}  // namespace pivora::studio

namespace pivora::studio {
namespace {

// A hosted start of the real program: it attaches to the test host named in
// the file argument, takes the handed-over file, and closes when asked.
TEST(HostedStudioProcess, AttachesAndClosesOnTheHostsRequest) {
  QTemporaryDir dir;
  const std::uint32_t number = 0x0b000000u | static_cast<std::uint32_t>(::getpid() & 0xFFFFFF);
  char name[32];
  std::snprintf(name, sizeof name, "Source_%.8x.pvs", number);
  const std::string file = dir.path().toStdString() + "/" + name;
  Ref<QVPivora> root = QVPivora::create();
  ASSERT_TRUE(succeeded(root->SaveState(WideText::fromUtf8(file))));

  testing::TestHost host(number);
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
  process.setProcessEnvironment(env);
  // The host quotes the file argument itself, quotes and all.
  process.start(QStringLiteral(PIVORA_STUDIO_PROGRAM), {QString::fromStdString("\"" + file + "\"")});
  ASSERT_TRUE(process.waitForStarted());

  // The studio attached, and the handed-over file is gone once it was read.
  const QDeadlineTimer deadline(30000);
  while (host.received().empty() && !deadline.hasExpired()) QThread::msleep(20);
  ASSERT_EQ(host.received().size(), 1u) << process.readAllStandardError().toStdString();
  EXPECT_EQ(host.received()[0].number, host_message::kAttach);
  EXPECT_NE(host.received()[0].value, 0u);
  while (std::filesystem::exists(file) && !deadline.hasExpired()) QThread::msleep(20);
  EXPECT_FALSE(std::filesystem::exists(file));

  host.sendClose = true;
  ASSERT_TRUE(process.waitForFinished(30000));
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(host.closeReply(), host_message::kDone);
  // Forgotten without a detach message.
  EXPECT_EQ(host.received().size(), 1u);
}

}  // namespace
}  // namespace pivora::studio
