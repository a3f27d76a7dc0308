/*
 * Encodes mono float samples as an Ogg Vorbis file, and reads back the format of such a file to
 * check it. When writing, samples pass in chunks through analysis into blocks, packets and then
 * pages, which gather in memory before reaching the disk. Errors come back as phrases without a
 * subject, for the caller to put a file name before; an empty string means success.
 */
#include "tools/audio/Ogg.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>

namespace qv::tools {
namespace {

/// The encoder's state, cleared in the reverse order of its making whatever happens.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // True once all five states are set up; if the encoder refuses the rate or quality, the
  // destructor clears just info and comment.
  bool ready = false;

  Encoder(int rate, float quality) {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) return;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, 1);  // one stream a file: any serial number will do, and a fixed one keeps builds alike
    ready = true;
  }
  ~Encoder() {
    if (ready) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // The library's structs point to one another and own memory, so a copy would free it twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

// Copies the page at once, since its memory belongs to the stream and is good only until the next
// call on it.
void append(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

std::string writeOgg(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate,
                     float quality) {
  Encoder enc(sampleRate, quality);
  if (!enc.ready) return "cannot be encoded at " + std::to_string(sampleRate) + " Hz";
  std::string out;
  ogg_page page;
  ogg_packet id, comments, codebooks;
  // A Vorbis stream must open with these three packets, in this order.
  vorbis_analysis_headerout(&enc.dsp, &enc.comment, &id, &comments, &codebooks);
  ogg_stream_packetin(&enc.stream, &id);
  ogg_stream_packetin(&enc.stream, &comments);
  ogg_stream_packetin(&enc.stream, &codebooks);
  while (ogg_stream_flush(&enc.stream, &page)) append(out, page);  // the audio starts on a page of its own

  constexpr std::size_t kChunk = 4096;
  std::size_t at = 0;
  // 10000 samples go in as 4096, 4096 and 1808, then a pass with n at 0 marks the end. Empty input
  // goes straight to that last pass.
  for (bool ended = false; !ended;) {
    const std::size_t n = std::min(kChunk, samples.size() - at);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
      vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
      at += n;
    } else {
      vorbis_analysis_wrote(&enc.dsp, 0);  // the end of the stream
      ended = true;
    }
    // A chunk may complete no block or several, so all that are ready are drained. This also runs
    // after the end mark, to bring out the last blocks.
    while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
      vorbis_analysis(&enc.block, nullptr);
      vorbis_bitrate_addblock(&enc.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&enc.dsp, &packet)) {
        ogg_stream_packetin(&enc.stream, &packet);
        while (ogg_stream_pageout(&enc.stream, &page)) append(out, page);
      }
    }
  }
  while (ogg_stream_flush(&enc.stream, &page)) append(out, page);

  auto tmp = path;
  // Written beside the target and renamed over it, so a write that fails here returns before path
  // is touched.
  tmp += ".part";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    if (!f.write(out.data(), static_cast<std::streamsize>(out.size()))) return "cannot be written";
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  return ec ? "cannot be written" : std::string();
}

std::optional<OggInfo> readOggInfo(const std::filesystem::path& path, std::string& error) {
  OggVorbis_File vf;
  if (ov_fopen(path.string().c_str(), &vf) != 0) {
    error = "is not an Ogg Vorbis file";
    return std::nullopt;
  }
  OggInfo info;
  if (const vorbis_info* vi = ov_info(&vf, -1)) {
    info.channels = vi->channels;
    info.sampleRate = static_cast<int>(vi->rate);
  }
  // Counts samples per channel over the whole file; a negative result, meaning failure, becomes 0,
  // which checkNarrationFormat turns down.
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  info.frames = total > 0 ? static_cast<std::uint64_t>(total) : 0;
  ov_clear(&vf);
  return info;
}

// Reports the first rule broken: stereo at 48000 Hz gives "is not mono" alone.
std::string checkNarrationFormat(const OggInfo& info) {
  if (info.channels != 1) return "is not mono";
  if (info.sampleRate != 22050 && info.sampleRate != 44100) return "is not at 22050 or 44100 Hz";
  if (info.frames == 0) return "holds no sound";
  return {};
}

}  // namespace qv::tools
