/*
 * Checks the workbook reader, the listing of a project's files and a small attribute class. The
 * fixture gives each test its own temporary folder, into which the test writes the files it needs.
 * Workbooks come from stored samples, taken whole, given other rows, or damaged and cut short;
 * what the reader returns or throws is then compared.
 */
#include <gmock/gmock.h>

#include "authoring/ExcelReader.h"
#include "authoring/KelmApplication.h"
#include "authoring/QvButtonAttribute.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/Zip.h"
#include "support/Paths.h"

namespace {

using namespace Ostra::Data::Excel;
using KelmFramework::KelmApplication;
using KelmFramework::Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Rows = std::vector<std::vector<Cell>>;

class AuthoringTest : public testing::Test {
 protected:
  /// The same workbook, as written by xlwt and by openpyxl.
  static std::string Sample(const std::string& extension) {
    return engine::ReadFile(SourceFolder() / "tests/tools/workbooks" / ("Table" + extension))
        .value();
  }

  /// The Open XML sample with other rows in its first sheet.
  static std::string SampleWithRows(const std::string& rows) {
    engine::ZipEntries entries = engine::DecodeZip(Sample(".xlsx")).value();
    // `at` throws if the sample has no such entry, where `[]` would quietly add a sheet that no
    // workbook refers to. The root binds just the prefix `x`, so rows may be written with or
    // without it.
    entries.at("xl/worksheets/sheet1.xml") =
        "<x:worksheet xmlns:x='main'><x:sheetData>" + rows + "</x:sheetData></x:worksheet>";
    return engine::EncodeZip(entries);
  }

  std::filesystem::path Write(const std::string& name, std::string_view bytes = "") {
    // A false result means that the file was written. `name` may contain folders, as the project
    // test needs.
    EXPECT_FALSE(engine::ReplaceFile(folder.Path() / name, bytes));
    return folder.Path() / name;
  }

  TempFolder folder;
};

TEST_F(AuthoringTest, BothFormatsGiveOneTablePerSheet) {
  // File name against the format of its bytes: a binary workbook under a foreign extension, an
  // extension in capitals, and the macro variant of Open XML.
  const std::pair<const char*, const char*> cases[] = {
      {"Table.xls", ".xls"}, {"Table.dat", ".xls"}, {"Table.XLSX", ".xlsx"}, {"T.xlsm", ".xlsx"}};
  for (const auto& [name, format] : cases) {
    SCOPED_TRACE(name);
    const DataSet book = ExcelReader::ReadAsDataSet(Write(name, Sample(format)));
    ASSERT_EQ(book.size(), 4u);
    EXPECT_EQ(book[0].name, "Prices");
    // The blank row keeps its place and short rows are filled to the sheet's width. An empty cell
    // differs from one that holds a space.
    EXPECT_EQ(book[0].rows, (Rows{{"ID", "Name", "Gold"},
                                  {1., "Robe d’été <&> 裙", 12.5},
                                  {{}, {}, {}},
                                  {-3., {}, " "}}));
    EXPECT_EQ(book[1].rows, (Rows{{"2025-03-10", "2025-03-10 14:30:00", "14:30:00", 1.}}));
    // Column AB is the 28th, so its index is 27.
    EXPECT_EQ(book[2].rows.at(0).at(27), Cell("AB"));
    EXPECT_EQ(book[3].name, "Empty");
    EXPECT_EQ(book[3].rows, Rows());
  }
}

TEST_F(AuthoringTest, ReadsRunsFormulasAndCellsWithoutAPlace) {
  const auto file = Write("Table.xlsx", SampleWithRows(R"(
      <x:row><x:c t="inlineStr"><x:is><x:r><x:t>Sun</x:t></x:r><x:r><x:t>hat</x:t></x:r></x:is></x:c>
             <x:c><x:f>1+1</x:f><x:v>2</x:v></x:c></x:row>
      <x:row><x:c r="B2" t="str"><x:f>"a"</x:f><x:v>a</x:v></x:c></x:row>)"));
  // Cells without a reference follow one another from column A, while `B2` leaves an empty cell
  // before it. Text runs are joined, and a formula yields its stored value.
  EXPECT_EQ(ExcelReader::ReadAsDataSet(file)[0].rows, (Rows{{"Sunhat", 2.}, {{}, "a"}}));
}

TEST_F(AuthoringTest, ADamagedWorkbookIsAnErrorThatNamesTheFile) {
  // Files that are absent, in the other format than their extension says, an archive without a
  // workbook, broken XML, a text index out of range, a malformed number, and a cell in the sheet's
  // last corner. A full table up to that corner would have 1048576 * 16384, about 17 billion,
  // cells.
  std::vector<std::filesystem::path> files{
      folder.Path() / "Missing.xls",
      folder.Path() / "Missing.xlsx",
      Write("Zip.xls", Sample(".xlsx")),
      Write("Binary.xlsx", Sample(".xls")),
      Write("Other.xlsx", engine::EncodeZip({{"readme", "hello"}})),
      Write("Xml.xlsx", SampleWithRows("<row>")),
      Write("Text.xlsx", SampleWithRows("<row><c t='s'><v>999</v></c></row>")),
      Write("Number.xlsx", SampleWithRows("<row><c><v>1x</v></c></row>")),
      Write("Vast.xlsx", SampleWithRows("<row r='1048576'><c r='XFD1048576'><v>1</v></c></row>"))};
  // This damage crashes FreeXL 1.0.6.
  std::string crashing = Sample(".xls");
  // The offsets belong to this very sample and must be found anew if it is ever replaced.
  for (const auto& [at, byte] : {std::pair{1516, 60}, {2007, 160}, {2306, 6}, {4149, 97}}) {
    crashing.at(at) = char(byte);
  }
  files.push_back(Write("Crash.xls", crashing));
  for (const std::string format : {".xls", ".xlsx"}) {
    const std::string whole = Sample(format);
    // Cuts at 0, 700, 1400 and so on: the empty file is among them, the whole one never.
    for (size_t size = 0; size < whole.size(); size += 700) {
      files.push_back(Write("Cut" + std::to_string(size) + format, whole.substr(0, size)));
    }
  }
  for (const auto& file : files) {
    EXPECT_THAT([&] { ExcelReader::ReadAsDataSet(file); },
                ThrowsMessage<WorkbookError>(HasSubstr(file.string())))
        << file;
  }
}

TEST_F(AuthoringTest, ListsTheRuntimeFilesOfAProject) {
  // The project itself lies below another folder named "Assets".
  for (const std::string file : {"B/Runtime/b.png", "B/Runtime/b.png.meta", "A/Runtime/Deep/a.txt",
                                 "A/Editor/e.txt", "C/c.txt", "loose.txt"}) {
    Write("Assets/Game/Assets/" + file);
  }
  const std::string root = folder.Path() / "Assets/Game";
  // The path goes in with backslashes, while the results below are expected with forward ones.
  const KelmApplication project(engine::ReplaceAll(root + "/Assets", "/", "\\"));
  EXPECT_EQ(project.Library(), root + "/Library");
  // Sorted, although B was written first. Folders without a Runtime, files outside one and `.meta`
  // files are left out, and paths begin at the project's own Assets, not the outer one.
  EXPECT_THAT(project.GetAllRuntimeDirects(), ElementsAre("Assets/A/Runtime", "Assets/B/Runtime"));
  EXPECT_THAT(project.GetAllAssetsPath(),
              ElementsAre("Assets/A/Runtime/Deep/a.txt", "Assets/B/Runtime/b.png"));

  // The Windows editor uses Android's folder, and a platform without a folder gives an empty
  // string.
  EXPECT_EQ(KelmApplication::GetPlatformPath(Platform::WindowsEditor), "Android");
  EXPECT_EQ(KelmApplication::GetPlatformPath(Platform::IPhonePlayer), "iOS");
  EXPECT_EQ(KelmApplication::GetPlatformPath(Platform::LinuxPlayer), "");
}

TEST(QvButtonAttribute, KeepsItsThreeFactsApart) {
  // Two of the arguments are texts, so swapping them would still compile; their different values
  // reveal it.
  const QvButtonAttribute note(7, "wardrobe", "2025-03-10");
  EXPECT_EQ(note.BugNo(), 7);
  EXPECT_EQ(note.Developer(), "wardrobe");
  EXPECT_EQ(note.LastReview(), "2025-03-10");
}

}  // namespace
