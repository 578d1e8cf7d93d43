/*
 * Finds and checks sound clips, keeps them for all sources, numbers each playing and records it. A
 * clip's length is read from the file without decoding it. A missing file gives null and is looked
 * for again next time, while a damaged one throws.
 */
#include "platform/audio/audio_system.h"

#include <fmt/core.h>

#include "base/files.h"
#include "platform/audio/ogg_file.h"
#include "platform/resources.h"

namespace skewer {
namespace {

constexpr std::size_t kMostPlayedKept = 1000;
constexpr char kExtension[] = ".ogg";

// The first packet gives the sample rate, and the last page the number of samples.
std::optional<double> VorbisLength(std::string_view file) {
  constexpr std::size_t kRateOffset = 12;
  std::string header;
  const auto sampleCount = ReadOggPackets(file, [&](std::string_view packet) {
    // Only the first packet is kept; it holds the signature and the sample rate.
    if (header.empty()) header = packet;
  });
  if (!sampleCount || !header.starts_with("\1vorbis") || header.size() < kRateOffset + 4) return std::nullopt;

  std::uint32_t rate = 0;
  // The rate is stored lowest byte first, so it is built from the last byte down: 44 AC 00 00 in
  // hexadecimal gives 44100. With 88200 samples the clip then lasts 2 seconds.
  for (int byte = 3; byte >= 0; --byte) rate = rate << 8 | static_cast<unsigned char>(header[kRateOffset + byte]);
  if (rate == 0 || *sampleCount <= 0) return std::nullopt;
  return static_cast<double>(*sampleCount) / rate;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : m_speaker(engine.Settings().audio ? Speaker::Open() : nullptr) {}

const AudioClip* AudioSystem::FindClip(const std::string& path) {
  const std::string file = Resources::FullPath(path + kExtension);
  if (const auto loaded = m_clips.find(file); loaded != m_clips.end()) return &loaded->second;
  if (!FileExists(file)) return nullptr;

  const auto length = VorbisLength(Resources::Read(path + kExtension));
  if (!length) throw Resources::Damaged(path + kExtension, "it is not a whole Ogg Vorbis file");

  AudioClip clip;
  // Without a separator the search gives npos, and adding 1 wraps to 0, which keeps the whole path
  // as the name.
  clip.m_name = path.substr(path.find_last_of("/\\") + 1);
  clip.m_file = file;
  clip.m_length = *length;
  // A long one is opened ahead, which takes little memory; a short one is decoded when it is first played.
  const AudioClip& kept = m_clips.emplace(file, std::move(clip)).first->second;
  if (m_speaker && kept.Length() > Speaker::kLongestDecoded) m_speaker->Prepare(kept);
  // Map entries stay where they are as others are added, so sources and the speaker can hold this
  // pointer.
  return &kept;
}

Speaker::Voice AudioSystem::NewVoice(PlayedSound played) {
  if (m_played.size() == kMostPlayedKept) m_played.pop_front();
  m_played.push_back(std::move(played));
  // Counts up before returning, so the first voice is 1 and 0 stays free to mean none.
  return ++m_lastVoice;
}

void AudioSystem::OnScenesCleared() {
  if (m_speaker) m_speaker->ReleaseSilent();
}

std::vector<PlayedSound> AudioSystem::TakePlayed() {
  // Taking the list empties it, so the next call returns only newer sounds.
  const auto played = std::exchange(m_played, {});
  return {played.begin(), played.end()};
}

const AudioClip* AudioClip::Load(std::string_view path) {
  const AudioClip* clip = AudioSystem::Current().FindClip(std::string(path));
  if (!clip) ReportFault(fmt::format("There is no sound clip \"{}\"", path));
  return clip;
}

std::vector<const AudioClip*> AudioClip::LoadAll(std::string_view folder) {
  std::vector<const AudioClip*> clips;
  for (const std::string& name : Resources::List(folder, kExtension)) {
    if (const AudioClip* clip = Load(fmt::format("{}/{}", folder, name))) clips.push_back(clip);
  }
  return clips;
}

std::vector<PlayedSound> TakePlayedSounds() { return AudioSystem::Current().TakePlayed(); }

}  // namespace skewer
