/*
 * Exercises loadSettings and saveSettings against a QtSettingsStore that keeps its values in an
 * INI-format configuration file. Each test uses its own version group, so values written by one
 * test never reach another. The first test loads an empty group to show the defaults. The second
 * writes a full record, reads it back, and then opens the file directly. The third shows keys that
 * only one edition keeps, and how damaged stored values fall back.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "studio/qt_settings_store.h"

namespace pivora::studio {
namespace {

using ui::Edition;
using ui::Switch;

// Each test writes its own version group of one settings file under the
// temporary XDG_CONFIG_HOME that the test program sets up.
const QString kKey = QStringLiteral("Software\\Quorvel\\ZUDevazo");

TEST(Settings, FirstRunUsesTheDefaults) {
  QtSettingsStore store(kKey, QStringLiteral("first-run"));
  ui::AppSettings s;
  // The path argument becomes the default recent path, and with the .NET edition every switch
  // comes out on.
  loadSettings(store, Edition::DotNet, "/opt/pivora", s);
  for (std::size_t i = 0; i < ui::kSwitchCount; ++i) EXPECT_TRUE(s.switches[i]) << ui::kSwitchNames[i];
  EXPECT_EQ(s.splitterPercent, 46);
  EXPECT_EQ(s.dividerRestore, 43);
  EXPECT_EQ(s.window, (ui::WindowRect{25, 25, 615, 455}));
  EXPECT_EQ(s.recentPath, "/opt/pivora");
  EXPECT_EQ(s.imageFiles, "*.gif;*.jpg;*.jpeg;*.png");
  EXPECT_EQ(s.urlFiles, "*.htm;*.html;*.shtml;*.asp;*.aspx;*.jsp;*.cfm;*.php;*.nsf");
  // The standard edition has no preview specifier.
  ui::AppSettings standard;
  loadSettings(store, Edition::Standard, "/opt/pivora", standard);
  EXPECT_FALSE(standard.on(Switch::ShowPrevTab));
}

TEST(Settings, WrittenAndReadBackThroughTheConfigurationFile) {
  ui::AppSettings s;
  s.set(Switch::ShowToolBar, false);
  s.set(Switch::ConfirmDelete, false);
  s.language = 4;
  s.categorized = 1;
  s.collapsed = 0x12;
  s.splitterPercent = 33.5;
  s.splitterRestore = 12.4;
  s.dividerPercent = 70.49;
  s.window = {10, 20, 800, 700};
  s.recentFiles = {"/m/a.pvs", "/m/b.pvs", "", ""};
  s.browserColor = "#ffeecc";
  {
    QtSettingsStore store(kKey, QStringLiteral("6.0"));
    // The writing store lives only inside this block, so a fresh store on the same group reads
    // back what reached the file.
    saveSettings(s, Edition::DotNet, store);
    // The file sits under the generic config location, in a folder and file named after the last
    // two backslash-separated parts of kKey.
    EXPECT_EQ(store.fileName(),
              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quorvel/ZUDevazo.conf");
  }
  QtSettingsStore store(kKey, QStringLiteral("6.0"));
  ui::AppSettings back;
  loadSettings(store, Edition::DotNet, "/x", back);
  EXPECT_EQ(back.switches, s.switches);
  EXPECT_EQ(back.language, 4);
  EXPECT_EQ(back.categorized, 1);
  EXPECT_EQ(back.collapsed, 0x12u);
  // Percentages are stored rounded to whole numbers.
  EXPECT_EQ(back.splitterPercent, 34);
  EXPECT_EQ(back.splitterRestore, 12);
  EXPECT_EQ(back.dividerPercent, 70);
  EXPECT_EQ(back.window, s.window);
  EXPECT_EQ(back.recentFiles, s.recentFiles);
  EXPECT_EQ(back.browserColor, "#ffeecc");

  // Reading the file with a plain QSettings confirms that keys are prefixed by the version group,
  // and that an empty recent-file entry is still written as an empty string.
  QSettings raw(store.fileName(), QSettings::IniFormat);
  EXPECT_EQ(raw.value("6.0/SplitterPercent").toInt(), 34);
  EXPECT_EQ(raw.value("6.0/RecentFile3").toString(), "");
}

TEST(Settings, EditionOnlyValuesAndDamagedValues) {
  const QString group = QStringLiteral("edition");
  {
    QtSettingsStore store(kKey, group);
    ui::AppSettings s;
    s.set(Switch::ShowPrevTab, true);
    s.language = 5;  // java mode: never stored
    // Saved as the standard edition, so neither ShowPrevTab nor language 5 reaches the file; the
    // reads after the block find both keys false.
    saveSettings(s, Edition::Standard, store);
    // These writes replace saved values: a non-numeric percentage, a zero right edge, and a
    // 300-character image filter.
    store.writeText("SplitterPercent", "wide");
    store.writeNumber("ContainerRight", 0);  // no area: keep the default rectangle
    store.writeText("ImageFiles", std::string(300, 'x'));
  }
  QtSettingsStore store(kKey, group);
  EXPECT_FALSE(store.readNumber("ShowPrevTab"));
  EXPECT_FALSE(store.readNumber("Language"));
  ui::AppSettings back;
  // Each damaged key is ignored. The splitter falls back to 46 and the image filter to its
  // default. The window keeps the empty WindowRect that back already held, not the 25,25,615,455
  // first-run rectangle.
  loadSettings(store, Edition::DotNet, "/x", back);
  EXPECT_EQ(back.splitterPercent, 46);
  EXPECT_EQ(back.window, ui::WindowRect{});
  EXPECT_EQ(back.imageFiles, "*.gif;*.jpg;*.jpeg;*.png");
}

}  // namespace
}  // namespace pivora::studio
