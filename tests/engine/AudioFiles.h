/*
 * Both writers take their samples from one sine function, so a test can check decoded audio
 * against the same formula. The WAV is a fixed header followed by the samples, while the Ogg goes
 * through the Vorbis encoder as packets, which are gathered into pages. The folder object
 * redirects the assets variable while it lives, so it has to exist before the code that reads the
 * variable.
 */
#pragma once
// Writes small sound files for the audio tests: a 16-bit WAV and an Ogg Vorbis file of a sine
// tone with an exact number of sample frames, and a temporary resource folder to hold them.
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace test {

// One channel at half of full scale, which leaves room for the encoder's small errors.
inline std::vector<float> tone(int frames, int rate, float hz = 440) {
  std::vector<float> s(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = 0.5f * std::sin(6.2831853f * hz * i / rate);
  return s;
}

inline void writeWav(const std::filesystem::path& file, int frames, int rate) {
  const auto s = tone(frames, rate);
  std::ofstream f(file, std::ios::binary);
  // Writes the bytes in the machine's own order; WAV is little-endian, so this holds on
  // little-endian hosts.
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  // Two bytes per mono frame: 11025 frames give 22050 bytes. The RIFF size adds the 36 header
  // bytes that follow it.
  const std::uint32_t data = static_cast<std::uint32_t>(frames) * 2;
  f.write("RIFF", 4), u32(36 + data), f.write("WAVEfmt ", 8), u32(16), u16(1), u16(1);
  u32(static_cast<std::uint32_t>(rate)), u32(static_cast<std::uint32_t>(rate) * 2), u16(2), u16(16);
  f.write("data", 4), u32(data);
  // Going through the signed type first keeps the bit pattern of negative samples.
  for (float v : s) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v * 32767)));
}

inline void writeOgg(const std::filesystem::path& file, int frames, int rate) {
  const auto s = tone(frames, rate);
  std::ofstream f(file, std::ios::binary);
  vorbis_info vi;
  vorbis_info_init(&vi);
  vorbis_encode_init_vbr(&vi, 1, rate, 0.3f);
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 7);
  ogg_packet h, hc, hcode;
  vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
  // A Vorbis stream must open with these three headers in this order; the flush then ends their
  // page, so audio starts on a new one.
  ogg_stream_packetin(&os, &h), ogg_stream_packetin(&os, &hc), ogg_stream_packetin(&os, &hcode);
  ogg_page page;
  auto writePage = [&] { f.write(reinterpret_cast<const char*>(page.header), page.header_len), f.write(reinterpret_cast<const char*>(page.body), page.body_len); };
  while (ogg_stream_flush(&os, &page)) writePage();
  float** buffer = vorbis_analysis_buffer(&vd, frames);
  for (int i = 0; i < frames; ++i) buffer[0][i] = s[static_cast<std::size_t>(i)];
  vorbis_analysis_wrote(&vd, frames);
  // A count of 0 marks the end of the input. Without it the encoder would keep waiting for more
  // and the last frames would not come out.
  vorbis_analysis_wrote(&vd, 0);
  ogg_packet op;
  while (vorbis_analysis_blockout(&vd, &vb) == 1) {
    vorbis_analysis(&vb, nullptr);
    vorbis_bitrate_addblock(&vb);
    while (vorbis_bitrate_flushpacket(&vd, &op)) {
      ogg_stream_packetin(&os, &op);
      while (ogg_stream_pageout(&os, &page)) writePage();
    }
  }
  while (ogg_stream_flush(&os, &page)) writePage();
  // Taken down in the reverse order of setup, since the block and the encoder state depend on the
  // info.
  ogg_stream_clear(&os), vorbis_block_clear(&vb), vorbis_dsp_clear(&vd), vorbis_comment_clear(&vc), vorbis_info_clear(&vi);
}

/// A temporary generated-assets folder for the life of the object.
class TempAssets {
 public:
  TempAssets() {
    // The process id keeps parallel test runs apart, and the counter keeps objects within one run
    // apart.
    root_ = std::filesystem::temp_directory_path() / ("qv-audio-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(root_);
    const char* old = std::getenv("QV_GENERATED_ASSETS");
    // Copied, because the setenv below may invalidate the pointer. The flag tells a variable that
    // was set but empty from one that was not set.
    if (old) old_ = old, hadOld_ = true;
    ::setenv("QV_GENERATED_ASSETS", root_.c_str(), 1);
  }
  ~TempAssets() {
    if (hadOld_) ::setenv("QV_GENERATED_ASSETS", old_.c_str(), 1);
    else ::unsetenv("QV_GENERATED_ASSETS");
    // With an error code, remove_all reports failure instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::filesystem::path dir(const std::string& relative) const {
    auto p = root_ / relative;
    std::filesystem::create_directories(p);
    return p;
  }

 private:
  static int& counter() { static int n = 0; return n; }
  std::filesystem::path root_;
  std::string old_;
  bool hadOld_ = false;
};

}  // namespace test
