// Browser detection from the user-agent text, and the small generation
// operations the root performs itself.
#include <gtest/gtest.h>

#include "model_fixture.h"

namespace pivora {
namespace {

// One row per agent string; detected is the expected DetectedBrowser value, with -1 meaning
// nothing was recognised.
struct AgentCase {
  const char* agent;
  std::int32_t detected;
};

// Several rules show in the table. "Opera" inside an MSIE agent wins (8). An MSIE version below 6
// gives -1 unless "Gecko" also appears (6). Matching is case-sensitive. Only the single character
// after "MSIE " is read, so "MSIE 6" is enough, while "MSIE " alone gives -1.
TEST(BrowserDetection, Table) {
  const AgentCase cases[] = {
      {"", -1},
      {"Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 5.1)", 11},
      {"Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; Opera 8.50)", 8},
      {"Opera/9.80 (Windows NT 6.1; U; en)", 10},
      {"Opera/7.54 (Windows NT 5.1; U)", 7},
      {"Opera (something)", 0},
      {"Mozilla/4.0 (compatible; MSIE 5.5; Windows 98)", -1},
      {"Mozilla/4.0 (compatible; MSIE 5.5) Gecko", 6},
      {"Mozilla/5.0 (compatible; MSIE 10.0; Windows NT 6.1)", 14},
      {"Mozilla/4.0 (compatible; MSIE 8.0)", 12},
      {"Mozilla/5.0 (compatible; MSIE 9.0)", 13},
      {"MSIE 6", 5},      // the sixth character decides
      {"MSIE ", -1},      // nothing after the space
      {"Mozilla/5.0 (X11; rv:1.7) Gecko/20040616", 6},
      {"msie 7.0 gecko", -1},  // case-sensitive
  };
  for (const AgentCase& c : cases) {
    // A fresh root for each row keeps the previous row's user agent from carrying over.
    Ref<QVPivora> root = QVPivora::create();
    ASSERT_EQ(root->put_UserAgent(WideText::fromUtf8(c.agent)), S_OK);
    EXPECT_FALSE(root->isDirty());  // the user agent never marks the root dirty
    QVPivoraGenerateConstants detected{};
    EXPECT_EQ(root->get_DetectedBrowser(&detected), S_OK);
    EXPECT_EQ(detected, c.detected) << c.agent;
  }
}

TEST(BrowserDetection, OverridesTheRequestedTypeButNotTheRangeCheck) {
  Ref<QVPivora> root = QVPivora::create();
  root->put_UserAgent(WideText(u"Mozilla/4.0 (compatible; MSIE 7.0)"));
  std::int32_t effective = 0;
  // With an IE 7 agent detected as 11, the requested type 5 is replaced by 11. An agent detected
  // as -1, such as "MSIE 5.5", leaves the request at 5.
  EXPECT_EQ(root->effectiveGenerateType(5, effective), S_OK);
  EXPECT_EQ(effective, 11);
  WideText out;
  // The range check applies to the requested value before any override, so 15 and -1 are refused
  // even though detection would have substituted 11. The refusal publishes a record naming the
  // root.
  EXPECT_EQ(root->GenerateJavaScript(15, &out), QV_E_INVALID_TYPE);
  ASSERT_NE(currentErrorRecord(), nullptr);
  EXPECT_EQ(currentErrorRecord()->source, "QVPivora");
  EXPECT_EQ(root->GeneratePivora(-1, &out), QV_E_INVALID_TYPE);
  // Type 0 is in range, so the refusal here comes from the null output pointer alone.
  EXPECT_EQ(root->GeneratePivora(0, nullptr), E_INVALIDARG);
  root->put_UserAgent(WideText(u"MSIE 5.5"));
  EXPECT_EQ(root->effectiveGenerateType(5, effective), S_OK);
  EXPECT_EQ(effective, 5);
}

// Both event snippets are the GeneratedPrefix, "qvpv" by default, followed by a fixed function
// name. Changing the prefix changes every snippet.
TEST(EventSnippets, FollowThePrefix) {
  Ref<QVPivora> root = QVPivora::create();
  WideText out;
  EXPECT_EQ(root->GenerateOnLoadEvent(&out), S_OK);
  EXPECT_EQ(out.toUtf8(), "qvpvMenuBarInit()");
  EXPECT_EQ(root->GenerateOnResizeEvent(&out), S_OK);
  EXPECT_EQ(out.toUtf8(), "qvpvRefresh()");
  root->put_GeneratedPrefix(WideText(u"nav"));
  EXPECT_EQ(root->GenerateOnLoadEvent(&out), S_OK);
  EXPECT_EQ(out.toUtf8(), "navMenuBarInit()");
  EXPECT_EQ(root->GenerateOnResizeEvent(nullptr), E_INVALIDARG);
}

}  // namespace
}  // namespace pivora
