/*
 * Reads a zipped XML workbook into one table per sheet. The file is unzipped whole into memory,
 * and from then on its parts are found by name in that map, starting from the root list of links,
 * which leads to the workbook, whose own links lead to the texts, styles and sheets. Shared texts,
 * styles and the date system are read before any sheet, because cells refer to them by index.
 * Whatever cannot be understood is thrown as a WorkbookError whose words continue a sentence about
 * the file.
 */
#include <charconv>
#include <map>
#include <pugixml.hpp>

#include "authoring/DateFormat.h"
#include "authoring/WorkbookFormats.h"
#include "engine/base/Files.h"
#include "engine/base/Zip.h"

namespace Ostra::Data::Excel {
namespace {

namespace fs = std::filesystem;
using pugi::xml_node;

// The whole text must be the number: "12a", " 12" and an empty text are all refused. from_chars
// ignores the locale, so a decimal comma on the user's machine does not change how a file reads.
template <class T>
T ParseNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw WorkbookError("has \"" + std::string(text) + "\" where a number belongs");
  }
  return number;
}

/// From 0, for a row's number from 1.
size_t RowOf(std::string_view number) {
  const auto row = ParseNumber<unsigned>(number);
  // Without this check, 0 - 1 would wrap round to a huge unsigned row, and the table would be
  // grown towards it.
  if (row == 0) throw WorkbookError("has a row 0");
  return row - 1;
}

/// From 0, for a cell's name such as "AB12".
size_t ColumnOf(std::string_view name) {
  // The limit keeps a column below 26 + 676 + 17576 = 18278, and so bounds how wide one cell can
  // make a table.
  constexpr size_t kMostLetters = 3;
  // No capital at the start gives 0, and a name of capitals alone gives npos, which is above the
  // limit, so both are refused. The digits are not looked at, since the row comes from the
  // enclosing element.
  const size_t letters = name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  if (letters == 0 || letters > kMostLetters) {
    throw WorkbookError("has a cell named \"" + std::string(name) + "\"");
  }
  size_t column = 0;
  // Base 26 with digits from 1 to 26, as there is no zero letter: "AB12" goes from A = 1 to 1 * 26
  // + 2 = 28, and so to column 27 when counted from 0.
  for (const char letter : name.substr(0, letters)) column = column * 26 + (letter - 'A' + 1);
  return column - 1;
}

/// A text that is either whole or in runs of different styles.
std::string TextOf(xml_node text) {
  // A missing "t" adds an empty text, so both forms go through the same lines. Only direct
  // children count, which leaves out phonetic hints, as they sit in elements of their own.
  std::string joined = text.child_value("t");
  for (const xml_node run : text.children("r")) joined += run.child_value("t");
  return joined;
}

/// Writers choose their own namespace prefixes, so names are compared without them.
struct PrefixRemover : pugi::xml_tree_walker {
  bool for_each(xml_node& node) override {
    Strip(node);
    // Attributes need it too: a sheet's link is written as "r:id" but looked up as "id".
    for (pugi::xml_attribute attribute : node.attributes()) Strip(attribute);
    return true;
  }

  static void Strip(auto named) {
    const std::string name = named.name();
    // Namespace declarations keep their names, or "xmlns:r" would turn into a plain attribute "r",
    // the very name that rows and cells use for their place.
    if (const size_t colon = name.find(':'); colon != name.npos && !name.starts_with("xmlns")) {
      named.set_name(name.c_str() + colon + 1);
    }
  }
};

/// A zip of XML files that find each other through lists of links.
class OpenXmlWorkbook {
 public:
  explicit OpenXmlWorkbook(engine::ZipEntries entries) : entries_(std::move(entries)) {}

  DataSet Read() {
    // The empty name stands for the package itself, whose list is "_rels/.rels". If the link is
    // absent, the name stays empty and Parse reports it.
    const std::string bookFile = Links("")["officeDocument"];
    // The nodes used below are only handles into this document, so it has to outlive them.
    const auto document = Parse(bookFile);
    const xml_node book = document.child("workbook");
    auto links = Links(bookFile);
    from1904_ = book.child("workbookPr").attribute("date1904").as_bool();
    // Both parts are optional: a workbook of plain numbers may have neither.
    if (links.contains("sharedStrings")) ReadTexts(links["sharedStrings"]);
    if (links.contains("styles")) ReadStyles(links["styles"]);

    DataSet tables;
    for (const xml_node sheet : book.child("sheets").children("sheet")) {
      tables.push_back({sheet.attribute("name").value()});
      // The sheet is found by its link's ID, not by its kind, since all sheets share one kind. An
      // ID that is not listed gives an empty name, which Parse refuses.
      ReadSheet(links[sheet.attribute("id").value()], tables.back());
    }
    if (tables.empty()) throw WorkbookError("has no sheets");
    return tables;
  }

 private:
  pugi::xml_document Parse(const std::string& file) const {
    const auto found = entries_.find(file);
    if (found == entries_.end()) throw WorkbookError("lacks the file \"" + file + "\"");
    pugi::xml_document document;
    // The second flag keeps a text that is nothing but spaces, such as the one between two styled
    // runs; by default the parser would drop it and join the words.
    const auto result = document.load_buffer(found->second.data(), found->second.size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result) throw WorkbookError("is damaged in " + file + ": " + result.description());
    PrefixRemover remover;
    document.traverse(remover);
    return document;
  }

  /// The files that `file` links to, each under its link's ID and under its kind.
  std::map<std::string, std::string> Links(const fs::path& file) const {
    const fs::path folder = file.parent_path();
    // The list for "xl/workbook.xml" is "xl/_rels/workbook.xml.rels".
    const auto list = Parse(folder / "_rels" / (file.filename().string() + ".rels"));
    std::map<std::string, std::string> links;
    for (const xml_node link : list.child("Relationships").children("Relationship")) {
      // A target is relative to the linking file's folder, so "worksheets/sheet1.xml" becomes
      // "xl/worksheets/sheet1.xml". One that starts with a slash replaces the folder instead, and
      // relative_path() then takes the slash off, because names in the zip have none.
      const fs::path target = (folder / link.attribute("Target").value()).lexically_normal();
      links[link.attribute("Id").value()] = target.relative_path();
      // The kind is the last part of the type's address, such as "styles". When several links
      // share a kind, the last one wins.
      links[fs::path(link.attribute("Type").value()).filename()] = target.relative_path();
    }
    return links;
  }

  void ReadTexts(const std::string& file) {
    const auto document = Parse(file);
    // Each "si" must add exactly one text, even an empty one, since cells refer to them by
    // position.
    for (const xml_node text : document.child("sst").children("si")) texts_.push_back(TextOf(text));
  }

  void ReadStyles(const std::string& file) {
    const auto document = Parse(file);
    const xml_node styles = document.child("styleSheet");
    for (const xml_node style : styles.child("cellXfs").children("xf")) {
      const auto id = style.attribute("numFmtId");
      // A format that the workbook defines itself goes before the built-in one of the same number.
      // Exactly one entry is added per "xf", so that a position here equals the style index in a
      // cell.
      const xml_node own = styles.child("numFmts").find_child_by_attribute("numFmtId", id.value());
      formats_.push_back(own ? DateFormat::FromCode(own.attribute("formatCode").value())
                             : DateFormat::BuiltIn(id.as_int()));
    }
  }

  /// A row or cell that does not give its place follows the one before it.
  void ReadSheet(const std::string& file, DataTable& table) const {
    const auto document = Parse(file);
    size_t row = 0;
    for (const xml_node cells : document.child("worksheet").child("sheetData").children("row")) {
      if (const auto number = cells.attribute("r")) row = RowOf(number.value());
      size_t column = 0;
      for (const xml_node cell : cells.children("c")) {
        if (const auto name = cell.attribute("r")) column = ColumnOf(name.value());
        // The step to the next column serves a following cell without a name: after "C1" it lands
        // in column 3, which is D.
        PutCell(table, row, column++, ReadCell(cell));
      }
      ++row;
    }
  }

  /// A formula reads as the result that was saved with it.
  Cell ReadCell(xml_node cell) const {
    // A cell without a type holds a number.
    const std::string_view type = cell.attribute("t").as_string("n");
    if (type == "inlineStr") return TextOf(cell.child("is"));
    const std::string value = cell.child_value("v");
    // A cell may be there for its style alone; it comes back empty, and PutCell ignores it.
    if (value.empty()) return {};
    if (type == "s") {
      const auto index = ParseNumber<size_t>(value);
      if (index >= texts_.size()) throw WorkbookError("lacks the shared text " + value);
      return texts_[index];
    }
    // The other types, such as a formula's text or an error like "#N/A", are kept as they are
    // written. A boolean goes on as the number 0 or 1.
    if (type != "n" && type != "b") return value;

    const auto number = ParseNumber<double>(value);
    const size_t style = cell.attribute("s").as_uint();
    // A cell without a style has index 0. An index beyond the list, as when there is no styles
    // part, falls back to the default format.
    const DateFormat format = style < formats_.size() ? formats_[style] : DateFormat();
    return format.Shows(number) ? Cell(format.Text(number, from1904_)) : Cell(number);
  }

  engine::ZipEntries entries_;
  std::vector<std::string> texts_;
  /// By the index of a cell's style.
  std::vector<DateFormat> formats_;
  // Whether the workbook counts its days from 1904. It must be set before the first cell is read.
  bool from1904_ = false;
};

}  // namespace

DataSet ReadOpenXmlWorkbook(const fs::path& file) {
  const auto bytes = engine::ReadFile(file);
  if (!bytes) throw WorkbookError("cannot be read");
  auto entries = engine::DecodeZip(*bytes);
  // The file could be read, but it did not unpack as a zip.
  if (!entries) throw WorkbookError("is no whole Open XML workbook");
  return OpenXmlWorkbook(std::move(*entries)).Read();
}

}  // namespace Ostra::Data::Excel
