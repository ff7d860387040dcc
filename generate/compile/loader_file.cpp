/*
 * Generates the loader script as JavaScript text with CRLF line ends. It declares the include
 * folder and one variable per file name. It then writes a qvBrowserInfo function whose if/else
 * chain, built from kDetections, returns a numeric browser type. Next it writes the style sheet
 * and a script tag whose src is chosen by comparing that type against kTypeFiles. Type 0 and any
 * type without a row load the fallback file. The three tables must agree: each non-zero type in
 * kDetections has a row in kTypeFiles, and each variable named there is declared through
 * kFileVariables.
 */
#include "generate/compile/compiled_files.h"

namespace pivora {
namespace {

using Settings = QVPivora::ProjectSettings;

// The loader's file variables, in the order they are declared.
struct FileVariable {
  std::u16string_view name;
  Text Settings::*file;
};
constexpr FileVariable kFileVariables[] = {
    {u"qvFallBackFile", &Settings::FallbackFile}, {u"qvIE6File", &Settings::IE6File},
    {u"qvIE7File", &Settings::IE7File},           {u"qvIE8File", &Settings::IE8File},
    {u"qvIE9File", &Settings::IE9File},           {u"qvIE10File", &Settings::IE10File},
    {u"qvMoz1File", &Settings::Moz1File},         {u"qvOp7File", &Settings::Op7File},
    {u"qvOp8File", &Settings::Op8File},           {u"qvOp9File", &Settings::Op9File},
};

// Browser detection in the page, tested in this order: Opera before MSIE,
// since Opera also announces itself as MSIE.
struct Detection {
  std::u16string_view test;
  std::u16string_view type;
};
// For example, "Opera/9.80" returns 10 and loads qvOp9File. An Opera without 7, 8 or 9 returns 0
// and gets the fallback file.
constexpr Detection kDetections[] = {
    {u"if(qvUserAgent.indexOf(\"Opera/9\") > -1 || qvUserAgent.indexOf(\"Opera 9\") > -1)", u"10"},
    {u"else if(qvUserAgent.indexOf(\"Opera/8\") > -1 || qvUserAgent.indexOf(\"Opera 8\") > -1)", u"8"},
    {u"else if(qvUserAgent.indexOf(\"Opera/7\") > -1 || qvUserAgent.indexOf(\"Opera 7\") > -1)", u"7"},
    {u"else if(qvUserAgent.indexOf(\"Opera\") > -1)", u"0"},
    {u"else if(qvUserAgent.indexOf(\"MSIE 6\") > -1)", u"5"},
    {u"else if(qvUserAgent.indexOf(\"MSIE 7\") > -1)", u"11"},
    {u"else if(qvUserAgent.indexOf(\"MSIE 8\") > -1)", u"12"},
    {u"else if(qvUserAgent.indexOf(\"MSIE 9\") > -1)", u"13"},
    {u"else if(qvUserAgent.indexOf(\"MSIE 10\") > -1)", u"14"},
    {u"else if(qvProduct == \"Gecko\")", u"6"},
    {u"else", u"0"},
};

// Which file variable each detected type loads.
struct TypeFile {
  std::u16string_view type;
  std::u16string_view variable;
};
constexpr TypeFile kTypeFiles[] = {
    {u"5", u"qvIE6File"},  {u"6", u"qvMoz1File"}, {u"7", u"qvOp7File"},  {u"8", u"qvOp8File"},
    {u"10", u"qvOp9File"}, {u"11", u"qvIE7File"}, {u"12", u"qvIE8File"}, {u"13", u"qvIE9File"},
    {u"14", u"qvIE10File"},
};

}  // namespace

void writeLoaderFile(const Settings& settings, std::u16string_view escapedStyleSheet, TextBuilder& out) {
  // The include path and the file names are written into the string literals as stored.
  out.append(u"var qvIncludeDir = \"").append(settings.ServerIncludePath).append(u"\";\r\n");
  for (const FileVariable& variable : kFileVariables) {
    out.append(u"var ").append(variable.name).append(u" = \"").append(settings.*variable.file).append(u"\";\r\n");
  }
  out.append(u"function qvBrowserInfo()\r\n{\r\n\tvar qvUserAgent = String(navigator.userAgent);\r\n"
             u"\tvar qvProduct = String(navigator.product);\r\n");
  for (const Detection& detection : kDetections) {
    out.append(u"\t").append(detection.test).append(u"\r\n\t\treturn ").append(detection.type).append(u";\r\n");
  }
  // The style sheet lands inside a document.write string, which is why it must arrive already
  // escaped.
  out.append(u"}\r\nvar qvBrowserType = qvBrowserInfo();\r\n")
      .append(u"document.write(\"<style type=\\\"text/css\\\">")
      .append(escapedStyleSheet)
      .append(u"</style>\");\r\n")
      .append(u"document.write(\"<script language=\\\"JavaScript\\\" type=\\\"text/javascript\\\" src=\\\"\");\r\n")
      .append(u"if(qvBrowserType == 0)\r\n\tdocument.write(qvIncludeDir + \"/\" + qvFallBackFile);\r\n");
  for (const TypeFile& typeFile : kTypeFiles) {
    out.append(u"else if(qvBrowserType == ").append(typeFile.type)
        .append(u")\r\n\tdocument.write(qvIncludeDir + \"/\" + ").append(typeFile.variable).append(u");\r\n");
  }
  out.append(u"else\r\n\tdocument.write(qvIncludeDir + \"/\" + qvFallBackFile);\r\n")
      .append(u"document.write(\"\\\"></script>\");\r\n");
}

}  // namespace pivora
