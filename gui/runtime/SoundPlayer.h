#pragma once
// Background music: PCM WAV bytes played from memory on a playback thread
// of the runtime's own. The playing state is kept here, so a machine
// without any audio device behaves the same (it just stays silent).
#include <atomic>
#include <memory>
#include <string>

class QThread;
class QObject;

namespace gui {

class SoundPlayer {
public:
    explicit SoundPlayer(bool audioOutput);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Starts the program's asset (replacing what plays); loop: again from the
    // start each time it ends. Bytes that are no PCM WAV play nothing.
    void play(const std::string& program, const std::string& asset, bool loop);
    // Stops all playback; does not wait for the playback thread.
    void stop();
    bool playing() const { return playing_->load(); }

private:
    std::shared_ptr<std::atomic<bool>> playing_ = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<QThread> thread_;
    QObject* worker_ = nullptr;  // lives on thread_
};

} // namespace gui
