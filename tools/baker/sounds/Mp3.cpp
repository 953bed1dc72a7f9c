/*
 * Encodes a stereo sound to an MP3 in memory with LAME, one call at a time under a lock. An
 * encoder is opened for the call, fed the whole sound in one piece, flushed, and closed when its
 * pointer goes out of scope.
 */
#include "baker/sounds/Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>

namespace baker {
namespace {

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int Checked(int result) {
  if (result < 0) throw std::runtime_error("the MP3 encoder failed: " + std::to_string(result));
  return result;
}

Encoder OpenEncoder() {
  Encoder encoder(lame_init(), lame_close);
  if (!encoder) throw std::bad_alloc();
  lame_set_in_samplerate(encoder.get(), kSampleRate);
  lame_set_out_samplerate(encoder.get(), kSampleRate);
  lame_set_VBR(encoder.get(), vbr_default);
  lame_set_VBR_q(encoder.get(), 3);
  Checked(lame_init_params(encoder.get()));
  return encoder;
}

}  // namespace

std::string EncodeMp3(const Stereo& sound) {
  // Every new encoder rewrites tables that all of them share.
  static std::mutex mutex;
  const std::lock_guard lock(mutex);

  const Encoder encoder = OpenEncoder();
  const int samples = int(sound[0].size());
  // LAME asks for 1.25 times the samples plus 7200 bytes, and the flush may need 7200 more: one
  // second takes 44100 + 11025 + 14400 = 69525.
  const int worstCase = samples + samples / 4 + 2 * 7200;
  std::vector<unsigned char> bytes(worstCase);
  int size = Checked(lame_encode_buffer_ieee_float(encoder.get(), sound[0].data(), sound[1].data(),
                                                   samples, bytes.data(), worstCase));
  size += Checked(lame_encode_flush(encoder.get(), bytes.data() + size, worstCase - size));
  // Overwrites the placeholder frame at the start with the finished tag, whose totals are known
  // once the flush is done.
  lame_get_lametag_frame(encoder.get(), bytes.data(), size);
  return {bytes.begin(), bytes.begin() + size};
}

}  // namespace baker
