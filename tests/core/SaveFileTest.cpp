/*
 * Checks that the save file survives damage, failing file operations, a full disk and sudden
 * death, and that its format can be read by the openssl tool. Dangerous work runs in a forked
 * child, which has its own copy of the managers, so its changes reach the parent only through the
 * disk. The parent waits for it, calls `Start` again and looks at what was saved. The system call
 * filter ties these tests to Linux.
 */
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "CipherSettings.h"
#include "core/PlayerDataFixture.h"
#include "core/storage/Cipher.h"
#include "core/storage/FileHelper.h"
#include "engine/base/Files.h"
#include "engine/base/Png.h"
#include "engine/render/Texture.h"

namespace {

namespace fs = std::filesystem;
using engine::ReadFile;
using testing::Contains;
using testing::HasSubstr;

using SystemCalls = std::vector<long>;
// Which of these calls the C library uses for a rename varies, and some architectures have no
// plain `SYS_rename`, so all that exist are caught.
const SystemCalls kRename{
#ifdef SYS_rename
    SYS_rename,
#endif
    SYS_renameat, SYS_renameat2};

/// Has the kernel answer these calls with `verdict`, for the rest of the process.
void Intercept(const SystemCalls& calls, uint32_t verdict) {
  // The filter loads the number of the call, then has two instructions for each intercepted one:
  // on a match it goes on to the return of `verdict`, otherwise it jumps over that one. Whatever
  // matches nothing reaches the final allow.
  std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
  for (const long call : calls) {
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(call), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, verdict));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  const rlimit noCoreFile{};
  // A child killed by the filter should leave no core file. Without `PR_SET_NO_NEW_PRIVS` the
  // kernel refuses a filter from an unprivileged process.
  if (setrlimit(RLIMIT_CORE, &noCoreFile) || prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) ||
      prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program)) {
    // Differs from both answers of `Fork` and is no signal, so a filter that could not be
    // installed fails the test in either mode.
    _exit(2);
  }
}

/// The child exits with 0 when `work` answers true.
pid_t Fork(const std::function<bool()>& work) {
  const pid_t child = fork();
  // `_exit` runs no destructors or exit handlers, so the child neither tears down the fixture it
  // shares with the parent nor goes on with the remaining tests.
  if (child == 0) _exit(work() ? 0 : 1);
  return child;
}

int StatusOf(pid_t child) {
  // Stays -1 if the wait fails, which cannot be mistaken for a clean exit with 0.
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

class SaveFileTest : public PlayerDataFixture {
 protected:
  int Openssl(const char* direction, const fs::path& from, const fs::path& to) const {
    // `-nopad` leaves the padding in the text, because the save uses a scheme of its own that
    // openssl would reject or strip wrongly.
    return std::system(
        fmt::format("openssl enc {} -aes-256-cbc -nopad -K {} -iv {} -in '{}' -out '{}'", direction,
                    FABRIMO_CIPHER_KEY_HEX, FABRIMO_CIPHER_IV_HEX, from.string(), to.string())
            .c_str());
  }

  const fs::path save = data / "kk.aka";
};

TEST(CipherTest, PadsWithZerosAndTheirCount) {
  // The last byte counts the zeros before it, and the total is a multiple of 16. So 15 characters
  // need only the count, while 16 need a whole further block: 15 zeros and the count.
  for (const auto& [length, zeros] : {std::pair{0, 15}, {15, 0}, {16, 15}, {17, 14}, {30, 1}}) {
    const std::string plain(length, 'x');
    const std::string padded = cipher::Decrypt(cipher::Encrypt(plain)).value();
    EXPECT_EQ(padded, plain + std::string(zeros, '\0') + char(zeros));
    EXPECT_EQ(cipher::TextOf(padded), plain);
  }
}

TEST_F(SaveFileTest, OpensslReadsTheGamesSaveAndMakesOneThatLoads) {
  Start().AddRoleData("Gold", 150);
  ASSERT_EQ(Openssl("-d", save, data / "plain"), 0);
  // The JSON has 12 characters, so 3 zeros and the count 3 fill the block. The explicit length of
  // 16 keeps the string from ending at its first zero.
  EXPECT_EQ(ReadFile(data / "plain"), std::string("{\"Gold\":150}\0\0\0\3", 16));

  const auto made = data.Write("plain", std::string("{\"Gold\":12345}\0\1", 16));
  ASSERT_EQ(Openssl("-e", made, save), 0);
  EXPECT_EQ(Start().GetGold(), 12345);
}

TEST_F(SaveFileTest, AnUnusableSaveIsKeptAsideAndNeverOverwritten) {
  // Valid JSON, but nested so deeply that a parser calling itself for each bracket could run out
  // of stack.
  const std::string bottomless =
      "{\"a\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}";
  // In order: too deep, empty, not a multiple of the block size, whole blocks of noise, an array
  // where an object is expected, and JSON that breaks off.
  const std::vector<std::string> damaged{
      cipher::Encrypt(bottomless), "",
      std::string(20, 'x'),        std::string(32, 'x'),
      cipher::Encrypt("[1]"),      cipher::Encrypt("{\"Gold\":")};
  for (const std::string& bytes : damaged) {
    data.Write("kk.aka", bytes);
    EXPECT_EQ(Start().GetGold(), 0);
    EXPECT_THAT(log.Take(), Contains(HasSubstr("kk.aka.damaged")));
  }
  // The copies are numbered from 1 in the order of the failures, and each still has its exact
  // bytes, so a later one never replaces an earlier one.
  for (size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_EQ(ReadFile(data / fmt::format("kk.aka.damaged{}", i + 1)), damaged[i]);
  }
  EXPECT_EQ(ReadFile(save), cipher::Encrypt("{}"));
}

TEST_F(SaveFileTest, AFailureOrADeathAtAnyFileOperationLeavesTheOldSave) {
  Start().SetGold(1);
  for (const SystemCalls& calls :
       {SystemCalls{SYS_openat}, {SYS_write}, {SYS_fsync}, {SYS_close}, kRename}) {
    SCOPED_TRACE(calls.front());
    const auto saveUnder = [&](uint32_t verdict) {
      // A filter cannot be taken off again, so each verdict needs a fresh child. There the new
      // gold must count in memory although saving it fails, with a single message.
      return StatusOf(Fork([&] {
        Intercept(calls, verdict);
        SC::GetC<RoleData>()->SetGold(2);
        return SC::GetC<RoleData>()->GetGold() == 2 && log.Take().size() == 1;
      }));
    };
    // The low bits of the verdict carry the error number: the call is not carried out and reports
    // EIO.
    EXPECT_EQ(saveUnder(SECCOMP_RET_ERRNO | EIO), 0);
    EXPECT_EQ(Start().GetGold(), 1);
    EXPECT_TRUE(WIFSIGNALED(saveUnder(SECCOMP_RET_KILL)));
    EXPECT_EQ(Start().GetGold(), 1);
  }
}

TEST_F(SaveFileTest, AFullDiskLeavesTheOldSaveAndTheNextWriteCatchesUp) {
  RoleData& player = Start();
  player.SetGold(1);
  const auto before = ReadFile(save);
  const pid_t child = Fork([&] {
    // By default this signal would end the child at the size limit. Ignored, it turns into an
    // ordinary write error.
    std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered to 100 bytes. The hard one stays unlimited so that the soft
    // one can be raised again below.
    rlimit size{100, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &size);
    player.SetRoleData("Notes", std::string(1000, 'n'));
    const bool kept = ReadFile(save) == before && log.Take().size() == 1;
    size.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &size);
    // Saving the gold writes all the data, so the notes that failed before reach the disk as well.
    player.SetGold(2);
    return kept;
  });
  EXPECT_EQ(StatusOf(child), 0);
  EXPECT_EQ(Start().GetRoleData("Notes", "").size(), 1000u);
}

TEST_F(SaveFileTest, AKillDuringARunOfSavesLeavesAWholeOne) {
  // Makes each save large, so that a kill has a better chance of landing in the middle of one.
  Start().SetRoleData("Notes", std::string(50'000, 'n'));
  for (int round = 0; round < 40; ++round) {
    const int before = SC::GetC<RoleData>()->GetGold();
    const auto bytesBefore = ReadFile(save);
    const pid_t child = Fork([]() -> bool {
      for (;;) SC::GetC<RoleData>()->AddGold(1);
    });
    // However slow the machine, the run has begun when the kill comes.
    for (int waits = 0; waits < 10'000 && ReadFile(save) == bytesBefore; ++waits) usleep(1000);
    // The delay grows from 1 ms to about 15 ms over the 40 rounds, so the kills fall at different
    // moments of a save.
    usleep(1000 + 370 * round);
    kill(child, SIGKILL);
    StatusOf(child);
    RoleData& player = Start();
    ASSERT_EQ(player.GetRoleData("Notes", "").size(), 50'000u);
    ASSERT_GT(player.GetGold(), before);
  }
}

TEST_F(SaveFileTest, ImagesComeBackPlainOrEncryptedAndStayInsideTheFolder) {
  const engine::Bitmap picture(3, 2, {10, 20, 30, 255});
  const std::string png = engine::EncodePng(picture);
  for (const bool encrypted : {false, true}) {
    ASSERT_TRUE(FileHelper::StoreTextureData("Icon", png, encrypted));
    EXPECT_EQ(ReadFile(data / (encrypted ? "Icon.akb" : "Icon.png")) == png, !encrypted);
    EXPECT_EQ(FileHelper::ReadTextureData("Icon", encrypted)->Pixels(), picture);
    FileHelper::DeleteTextureData("Icon", encrypted);
    EXPECT_FALSE(FileHelper::ReadTextureData("Icon", encrypted));
  }

  const auto outside = data.Write("Outside.png", png);
  // Makes the picture a neighbour of the data folder. One name climbs out with "..", the other is
  // absolute, and joining an absolute path to a folder drops the folder.
  engine::SetDevice({.dataFolder = data / "inner"});
  data.Write("inner/kk.aka", "");
  for (const std::string& name : {std::string("../Outside"), (data / "Outside").string()}) {
    EXPECT_FALSE(FileHelper::ReadTextureData(name));
    EXPECT_FALSE(FileHelper::StoreTextureData(name, "spoilt"));
    FileHelper::DeleteTextureData(name);
    // Reading, storing and deleting are each refused with one message.
    EXPECT_EQ(log.Take().size(), 3u);
  }
  EXPECT_EQ(ReadFile(outside), png);
}

TEST_F(SaveFileTest, DigestsAFile) {
  EXPECT_EQ(FileHelper::MD5File(data.Write("abc", "abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_THROW(FileHelper::MD5File(data / "missing"), std::runtime_error);
}

}  // namespace
