/*
 * Reads old binary workbooks through FreeXL into the tables shared with the other reader. A forked
 * child first reads the whole file and throws the result away; only if it ends normally does this
 * process read the file itself. Failures that FreeXL reports become WorkbookError by way of
 * Check().
 */
#include <freexl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "authoring/WorkbookFormats.h"

namespace Ostra::Data::Excel {
namespace {

// The messages are the ends of sentences, because ReadAsDataSet() puts the file's path and a colon
// before them.
void Check(int status) {
  if (status == FREEXL_FILE_NOT_FOUND) throw WorkbookError("cannot be read");
  if (status != FREEXL_OK) {
    throw WorkbookError("is no whole binary workbook (FreeXL " + std::to_string(status) + ")");
  }
}

unsigned Info(const void* book, unsigned short what) {
  unsigned value = 0;
  Check(freexl_get_info(book, what, &value));
  return value;
}

Cell ReadCell(const void* book, unsigned row, unsigned short column) {
  FreeXL_CellValue cell{};
  Check(freexl_get_cell_value(book, row, column, &cell));
  switch (cell.type) {
    case FREEXL_CELL_NULL:
      return {};
    case FREEXL_CELL_INT:
      return double(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
      return cell.value.double_value;
    // FreeXL delivers dates and times as text too, so they arrive here with the strings. A null
    // text becomes an empty cell.
    default:
      return cell.value.text_value ? Cell(cell.value.text_value) : Cell();
  }
}

DataTable ReadSheet(const void* book, unsigned short index) {
  const char* name = nullptr;
  unsigned rows = 0;
  unsigned short columns = 0;
  Check(freexl_get_worksheet_name(book, index, &name));
  // The dimensions and cell values are those of the active sheet, so the selection must come
  // before both.
  Check(freexl_select_active_worksheet(book, index));
  Check(freexl_worksheet_dimensions(book, &rows, &columns));

  DataTable table{name ? name : ""};
  for (unsigned row = 0; row < rows; ++row) {
    for (unsigned short column = 0; column < columns; ++column) {
      PutCell(table, row, column, ReadCell(book, row, column));
    }
  }
  return table;
}

DataSet ReadBook(const std::filesystem::path& file) {
  // The handle needs closing even when opening fails.
  const void* book = nullptr;
  const int status = freexl_open(file.c_str(), &book);
  // Made before the status is checked, so that a throw still closes the handle. A null handle is
  // skipped by unique_ptr.
  const std::unique_ptr<const void, decltype(&freexl_close)> closer(book, freexl_close);
  Check(status);
  if (Info(book, FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED) {
    throw WorkbookError("is protected by a password");
  }

  DataSet tables;
  const unsigned count = Info(book, FREEXL_BIFF_SHEET_COUNT);
  for (unsigned index = 0; index < count; ++index) tables.push_back(ReadSheet(book, index));
  if (tables.empty()) throw WorkbookError("has no sheets");
  return tables;
}

/// FreeXL crashes on some damaged files and never returns from others, so a process that can be
/// spared reads the file first.
bool SurvivesReading(const std::filesystem::path& file) {
  constexpr rlimit kProcessorSeconds{5, 5};
  constexpr rlimit kNoCoreFile{0, 0};
  const pid_t child = fork();
  if (child < 0) throw WorkbookError("cannot be read without a second process");
  if (child == 0) {
    // A reading that never returns uses up its five seconds of processor time and is ended by a
    // signal, which the parent sees as a failure.
    setrlimit(RLIMIT_CPU, &kProcessorSeconds);
    setrlimit(RLIMIT_CORE, &kNoCoreFile);
    try {
      // An ordinary WorkbookError still ends in exit code 0, so that the parent repeats the
      // reading and throws the exact message.
      ReadBook(file);
    } catch (const WorkbookError&) {
      // The real reading reports it.
    } catch (...) {
      // _exit() leaves out the exit handlers and the flushing of output buffers copied from the
      // parent, which would otherwise be written twice.
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  // Zero means a normal exit with code 0; a signal or code 1 gives another value.
  return status == 0;
}

}  // namespace

DataSet ReadBinaryWorkbook(const std::filesystem::path& file) {
  if (!SurvivesReading(file)) throw WorkbookError("is damaged");
  return ReadBook(file);
}

}  // namespace Ostra::Data::Excel
