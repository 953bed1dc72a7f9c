/*
 * Writes out sound messages, damages one text per run and puts it through the reader as an object,
 * a list and a list of optional objects. Whatever was read is written out again. The results are
 * dropped, so a run passes simply by coming through.
 */
#include "fuzz/Campaign.h"
#include "fuzz/Mutation.h"
#include "fuzz/Targets.h"
#include "services/network/QvSerializationHelper.h"

namespace {

/// A field of every kind that the reader fills.
struct Message {
  std::string text = "hello";
  bool on = true;
  char letter = 'q';
  int8_t tiny = -7;
  uint16_t small = 60'000;
  int count = 12;
  // The top bit alone, 9223372036854775808, one more than an int64_t can hold.
  uint64_t huge = 1ull << 63;
  float share = 0.25f;
  double exact = -1e100;
  std::vector<int> numbers{1, -2, 3};
  std::vector<bool> flags{true, false};
  std::vector<std::string> words{"a", "", "b"};
};
BOOST_DESCRIBE_STRUCT(Message, (),
                      (text, on, letter, tiny, small, count, huge, share, exact, numbers, flags,
                       words))

template <class T>
void ReadAndWrite(const std::string& text) {
  QvSerializationHelper::ConvertClassToString(QvSerializationHelper::Deserialization<T>(text));
}

}  // namespace

void FuzzSerializer(Campaign& campaign) {
  const std::string wholeTexts[] = {
      QvSerializationHelper::ConvertClassToString(Message()),
      QvSerializationHelper::ConvertClassToString(std::vector<Message>(2)), "{a,b}", "[]"};
  while (campaign.Next()) {
    const std::string text = Mutated(campaign.dice.Among(wholeTexts), campaign.dice);
    // Noted before the readers get it, so the text is on record if one of them fails.
    campaign.Note(Quoted(text));
    ReadAndWrite<Message>(text);
    ReadAndWrite<std::vector<Message>>(text);
    ReadAndWrite<std::vector<std::optional<Message>>>(text);
    QvSerializationHelper::GetLevelName(text);
  }
}
