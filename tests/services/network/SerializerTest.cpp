/*
 * Pins the text that the serialization helper writes and what it makes of good, damaged and random
 * text. By default a field ends in "-+-", the parts of a list inside an object are parted by "-.-"
 * and those of an outer list by "-!-". Results are mostly compared by writing them out again, so
 * the reading tests lean on the writing ones.
 */
#include <gmock/gmock.h>

#include <array>
#include <map>
#include <memory>
#include <random>

#include "core/types/PaymentType.h"
#include "services/network/QvSerializationHelper.h"

namespace {

using Helper = QvSerializationHelper;
using testing::ElementsAre;

struct Plain {
  int a = 0;
  std::string b;
  std::vector<int> c;
};
BOOST_DESCRIBE_STRUCT(Plain, (), (a, b, c))

struct Rich : Plain {
  bool on = false;
  // Being constant, it is written like the other fields, but a value for it in the text must be
  // passed over.
  static inline const int version = 3;
  char letter = 'q';
  int8_t tiny = 0;
  double share = 0;
  Plain inner{7};
};
// The text follows this order, with the fields of the base after the type's own.
BOOST_DESCRIBE_STRUCT(Rich, (Plain), (on, version, letter, tiny, share, inner))

struct Link {
  int n = 0;
  std::shared_ptr<Link> next;
};
BOOST_DESCRIBE_STRUCT(Link, (), (n, next))

struct Loose {
  // Has the field names of `Plain` with the types swapped, for converting from one to the other by
  // name.
  std::string a;
  int b = 0;
};
BOOST_DESCRIBE_STRUCT(Loose, (), (a, b))

struct Fixed {
  // The defaults are neither zero nor empty, so a field left alone (9, "y") can be told from a
  // slot reset by an unreadable part (0, empty).
  std::array<int, 3> a{9, 9, 9};
  float b[2] = {9, 9};
  std::array<std::string, 2> c{"y", "y"};
};
BOOST_DESCRIBE_STRUCT(Fixed, (), (a, b, c))

template <class T>
std::string Write(const T& value) {
  return Helper::ConvertClassToString(value);
}

TEST(Serializer, WritesEachKindOfValue) {
  EXPECT_EQ(Write(Plain{1, "x", {2, 3}}), "{a:1-+-b:x-+-c:[2-.-3]-+-}");
  // `tiny` is a character type but comes out as the number -4, while `letter` comes out as its
  // character.
  EXPECT_EQ(Write(Rich{{}, true, 'z', -4, 150}),
            "{on:True-+-version:3-+-letter:z-+-tiny:-4-+-share:150-+-"
            "inner:{a:7-+-b:-+-c:[]-+-}-+-a:0-+-b:-+-c:[]-+-}");
  EXPECT_EQ(Write(std::map<std::string, std::variant<int, bool>>{{"a", 1}, {"b", false}}),
            "{a:1-+-b:False}");
  // An empty optional writes nothing but keeps its place, hence the separator before the closing
  // bracket.
  EXPECT_EQ(Write(std::vector<std::optional<Loose>>{Loose{"x", 1}, std::nullopt}),
            "[{a:x-+-b:1-+-}-!-]");
  EXPECT_EQ(Helper::ConvertArrayToString(std::array{1.5, 2.0}, "|"), "[1.5|2]");
  EXPECT_EQ(Helper::ConvertListToString(std::vector<Loose>(2)), "[]");
  // The last two of the given separators replace "-.-" between list parts and "-+-" after fields.
  EXPECT_EQ(Helper::ConvertClassToString(Plain{1, "x", {2, 3}}, 0, {"", ",", ";"}),
            "{a:1;b:x;c:[2,3];}");
}

TEST(Serializer, CutsACycleOffAtDepthFour) {
  const auto link = std::make_shared<Link>(1);
  link->next = link;
  // Three levels carry their 1; the fourth still names its fields but leaves them empty, which
  // ends the recursion.
  EXPECT_EQ(Write(link), "{n:1-+-next:{n:1-+-next:{n:1-+-next:{n:-+-next:-+-}-+-}-+-}-+-}");
  // Breaks the cycle, as a shared pointer to itself would never free the link.
  link->next = nullptr;
}

TEST(Serializer, ReadsWhatItCanAndLeavesTheRestAsConstructed) {
  // 300 does not fit `tiny`, 5 is no object for `inner`, "who" is unknown and "letter" has no
  // colon, so all of these change nothing. "9:30" is read up to its second colon, and the list
  // skips "x" to give 2 and -3.
  const auto rich = Helper::Deserialization<Rich>(
      " {on:true-+-tiny:300-+-share:0.25-+-version:9-+-inner:5-+-who:1-+-letter-+-"
      "a: 12-+-b:9:30-+-c:[2-.-x-.--3]-+-} ");
  ASSERT_TRUE(rich);
  EXPECT_EQ(Write(*rich), Write(Rich{{12, "9", {2, -3}}, true, 'q', 0, 0.25}));

  // The empty part between two separators becomes an empty optional and is not dropped.
  const auto list = Helper::Deserialization<std::vector<std::optional<Plain>>>(
      "[{a:1-+-}-!--!-{a:2-+-c:[4]-+-}]");
  EXPECT_EQ(Write(list), "[{a:1-+-b:-+-c:[]-+-}-!--!-{a:2-+-b:-+-c:[4]-+-}]");

  for (const char* nothing : {"", "  ", "[{a:1}]"}) {
    EXPECT_FALSE(Helper::Deserialization<Plain>(nothing)) << nothing;
  }
}

TEST(Serializer, ReadsFixedArraysBackAsTheyWereWritten) {
  const Fixed written{{1, -2, 3}, {0.5f, 2}, {"p", ""}};
  // The minus of -2 directly follows a separator, so reading must not take it for a part of one.
  EXPECT_EQ(Write(written), "{a:[1-.--2-.-3]-+-b:[0.5-.-2]-+-c:[p-.-]-+-}");
  EXPECT_EQ(Write(Helper::Deserialization<Fixed>(Write(written))), Write(written));

  // What a fixed array holds after reading the text of field a, or of all three. A part that does
  // not read is the default in its own slot.
  const struct {
    const char* text;
    const char* read;
  } cases[] = {
      {"{a:[4]-+-}", "{a:[4-.-0-.-0]-+-b:[9-.-9]-+-c:[y-.-y]-+-}"},
      {"{a:[4-.-5-.-6-.-7]-+-}", "{a:[4-.-5-.-6]-+-b:[9-.-9]-+-c:[y-.-y]-+-}"},
      {"{a:[x-.-5-.-]-+-}", "{a:[0-.-5-.-0]-+-b:[9-.-9]-+-c:[y-.-y]-+-}"},
      {"{a:[1-.--.-3]-+-b:[two-.-2]-+-}", "{a:[1-.-0-.-3]-+-b:[0-.-2]-+-c:[y-.-y]-+-}"},
      {"{a:[7-.-99999999999-.-8]-+-}", "{a:[7-.-0-.-8]-+-b:[9-.-9]-+-c:[y-.-y]-+-}"},
      {"{a:[]-+-b:[]-+-c:[]-+-}", "{a:[0-.-0-.-0]-+-b:[0-.-0]-+-c:[-.-]-+-}"},
      {"{a:[-+-b:-+-c:-+-}", "{a:[9-.-9-.-9]-+-b:[9-.-9]-+-c:[y-.-y]-+-}"},
  };
  // Parts beyond the array's length are dropped, 99999999999 is too large for an int and gives 0,
  // and a list without its closing bracket leaves the field as constructed.
  for (const auto& [text, read] : cases) {
    EXPECT_EQ(Write(Helper::Deserialization<Fixed>(text)), read) << text;
  }
}

TEST(Serializer, SurvivesAnyText) {
  const std::vector<std::string> pieces = {"{", "}", "[",  "]", ":",    "-+-",   "-.-",  "-!-",
                                           " ", "c", "on", "a", "\xff", "1e999", {'\0'}, "letter"};
  // The fixed seed gives the same texts in every run, so a failure can be repeated; the text is
  // printed with it.
  std::mt19937 random(1);
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    for (size_t count = random() % 12; count > 0; --count) text += pieces[random() % pieces.size()];
    EXPECT_NO_THROW(Helper::Deserialization<Rich>(text)) << text;
    EXPECT_NO_THROW(Helper::Deserialization<Fixed>(text)) << text;
    EXPECT_NO_THROW(Helper::Deserialization<std::vector<std::vector<Rich>>>(text)) << text;
  }
}

TEST(Serializer, ConvertsBetweenTypes) {
  const std::string gold = "Gold", three = "3", none;
  // An enum value is found by its name or by its number: "Gold" and "3" give the same one.
  EXPECT_EQ(Helper::ConvertToObject<PaymentType>(gold), PaymentType::Gold);
  EXPECT_EQ(Helper::ConvertToObject<PaymentType>(three), PaymentType::Gold);
  EXPECT_EQ(Helper::ConvertToObject<std::optional<PaymentType>>(none), std::nullopt);
  EXPECT_EQ(Helper::ConvertToObject<int>(gold), 0);
  EXPECT_EQ(Helper::ConvertToObject<std::optional<int>>(gold), std::nullopt);
  // Going from a fraction to an integer rounds, so 2.7 becomes 3.
  EXPECT_EQ(Helper::ConvertToObject<int>(std::optional<double>(2.7)), 3);
  EXPECT_EQ(Helper::ConvertToObject<uint8_t>(256), 0);
  EXPECT_EQ(Write(Helper::ConvertToObject<Plain>(Loose{"5", 6})), Write(Plain{5, "6"}));

  // The outer braces go, and the empty part between two commas stays.
  EXPECT_THAT(Helper::GetLevelName("{a,,b}"), ElementsAre("a", "", "b"));
  EXPECT_EQ(Helper::GetMemberName(&Plain::b), "b");
}

}  // namespace
