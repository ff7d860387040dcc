// The language tab of the preview strip shows the code view page in the page
// view, refreshed with every change, and "Display" brings the menu back.
#include <gtest/gtest.h>

#include <QFile>
#include <QTabBar>
#include <QTest>

#include "studio/document/studio_documents.h"
#include "studio/preview/preview_writer.h"
#include "studio/snippets/code_view_page.h"
#include "studio/snippets/server_code.h"
#include "studio/studio_app.h"
#include "ui/container.h"
#include "ui/control_site.h"

namespace pivora::studio {
namespace {

class CodeViewWindow : public ::testing::Test {
 protected:
  void start(bool javaMode) {
    studio = new StudioApp(QCoreApplication::applicationFilePath());
    studio->settings() = ui::AppSettings{};
    ASSERT_EQ(studio->Initialise(false, javaMode, {}), S_OK);
    studio->container()->resize(800, 600);
    studio->container()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(studio->container()));
  }
  void TearDown() override {
    if (!studio) return;
    studio->Shutdown();
    studio->Release();
  }

  QTabBar* tabs() const { return studio->pane(Pane::PrevTab)->as<QTabBar>(); }
  // The page of an unsaved project lies beside the program.
  static QString shownPath() {
    return QString::fromStdString(temporaryFilePath({}, QCoreApplication::applicationFilePath().toStdString(), "htm"));
  }
  std::string shownPage() const {
    QFile file(shownPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
  }
  std::string expectedCode(CodeLanguage language) const {
    return codeViewPage(studio->identity().title.toStdString(),
                        serverCode(*studio->model(), language, studio->settings().on(ui::Switch::HighlightCode)));
  }

  StudioApp* studio = nullptr;
};

TEST_F(CodeViewWindow, JavaTabShowsTheCodeAndFollowsChanges) {
  start(true);
  ASSERT_EQ(tabs()->count(), 2);
  tabs()->setCurrentIndex(1);
  EXPECT_EQ(studio->settings().language, 5);
  EXPECT_EQ(shownPage(), expectedCode(CodeLanguage::Java));

  // A change to the model shows in the code once the view refreshes.
  ASSERT_EQ(studio->model()->put_ZIndex(500), S_OK);
  studio->documents()->markDirty();
  studio->RefreshView();
  EXPECT_NE(shownPage().find("Pivora1.setZIndex(500);"), std::string::npos);

  // Without highlighting the same code has no spans.
  studio->settings().set(ui::Switch::HighlightCode, false);
  studio->RefreshView();
  EXPECT_EQ(shownPage(), expectedCode(CodeLanguage::Java));
  EXPECT_EQ(shownPage().find("<span"), std::string::npos);

  tabs()->setCurrentIndex(0);
  EXPECT_NE(shownPage().find("TEMPORARY PIVORA PREVIEW FILE"), std::string::npos);
}

TEST_F(CodeViewWindow, WithoutLanguageTabsThePreviewStays) {
  start(false);
  studio->settings().language = 3;  // a stored language without a tab to show it
  studio->RefreshView();
  EXPECT_NE(shownPage().find("TEMPORARY PIVORA PREVIEW FILE"), std::string::npos);
}

TEST_F(CodeViewWindow, ClosingTheStudioDeletesThePage) {
  start(true);
  tabs()->setCurrentIndex(1);
  const QString page = shownPath();
  ASSERT_TRUE(QFile::exists(page));
  studio->Shutdown();
  studio->Release();
  studio = nullptr;
  EXPECT_FALSE(QFile::exists(page));
}

}  // namespace
}  // namespace pivora::studio
