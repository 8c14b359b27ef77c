/*
 * Plays PCM WAV assets on a separate "playback" thread. SoundPlayer finds and parses the asset on
 * the caller's thread and sets the shared playing flag. It then queues play or stop onto a
 * PlaybackWorker that lives on that thread. The worker builds a QAudioSink that pulls bytes from a
 * PcmSource over the PCM data. The atomic flag is shared with the worker, so a one-shot sound that
 * runs out clears it; without audio output only the flag changes.
 */
#include "SoundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>

#include "gui/assets/EmbeddedAssets.h"
#include "gui/assets/Wav.h"

namespace gui {
namespace {

// Hands out the PCM bytes, from the start again at the end when looping.
class PcmSource final : public QIODevice {
public:
    PcmSource(std::span<const std::byte> pcm, bool loop, QObject* parent) : QIODevice(parent), pcm_(pcm), loop_(loop)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    // Looping reports a fixed 1 MiB because the stream never runs out; otherwise it reports the
    // bytes not yet read.
    qint64 bytesAvailable() const override { return loop_ ? (1 << 20) : qint64(pcm_.size() - pos_); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        qint64 done = 0;
        // Empty PCM returns 0 even when looping, so the loop cannot spin. Example: 100 bytes, pos_
        // 90, max 30, looping copies 10, rewinds, then copies 20, returning 30 with pos_ 20.
        while (done < max && !pcm_.empty()) {
            if (pos_ == pcm_.size()) {
                if (!loop_)
                    break;
                pos_ = 0;
            }
            const auto n = std::min<std::size_t>(static_cast<std::size_t>(max - done), pcm_.size() - pos_);
            std::memcpy(data + done, pcm_.data() + pos_, n);
            pos_ += n;
            done += static_cast<qint64>(n);
        }
        return done;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::span<const std::byte> pcm_;
    bool loop_;
    std::size_t pos_ = 0;
};

// Owns the sink on the playback thread.
class PlaybackWorker final : public QObject {
public:
    void play(const assets::WavSound& sound, bool loop, std::shared_ptr<std::atomic<bool>> playing)
    {
        // The previous sink and source are released first, so a new play replaces what was
        // playing.
        stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return;  // no audio device: silent, not an error
        QAudioFormat format;
        format.setSampleRate(sound.sampleRate);
        format.setChannelCount(sound.channels);
        // Any depth other than 8 bits is requested as signed 16-bit.
        format.setSampleFormat(sound.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return;
        sink_ = new QAudioSink(device, format, this);
        source_ = new PcmSource(sound.pcm, loop, this);
        // Only an idle state without an error counts as the end; it clears the shared flag and
        // releases the sink.
        QObject::connect(sink_, &QAudioSink::stateChanged, this, [this, playing](QAudio::State state) {
            if (state == QAudio::IdleState && sink_ && sink_->error() == QAudio::NoError) {
                playing->store(false);  // a sound played once has ended
                stop();
            }
        });
        sink_->start(source_);
    }

    void stop()
    {
        if (sink_) {
            sink_->stop();
            // Deferred, because stop can run inside this sink's own stateChanged signal.
            sink_->deleteLater();
            sink_ = nullptr;
        }
        if (source_) {
            source_->deleteLater();
            source_ = nullptr;
        }
    }

private:
    QAudioSink* sink_ = nullptr;
    PcmSource* source_ = nullptr;
};

} // namespace

SoundPlayer::SoundPlayer(bool audioOutput)
{
    if (!audioOutput)
        return;
    // The thread and worker exist only with audio output; otherwise play and stop just set the
    // flag.
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("playback"));
    auto* worker = new PlaybackWorker;
    worker->moveToThread(thread_.get());
    // The worker is deleted once the playback thread's loop has finished.
    QObject::connect(thread_.get(), &QThread::finished, worker, &QObject::deleteLater);
    worker_ = worker;
    thread_->start();
}

SoundPlayer::~SoundPlayer()
{
    stop();
    if (thread_) {
        thread_->quit();
        // The destructor returns only after the playback thread has ended.
        thread_->wait();
    }
}

void SoundPlayer::play(const std::string& program, const std::string& asset, bool loop)
{
    const auto bytes = assets::findEmbedded(program, asset);
    const auto sound = bytes ? assets::parseWav(*bytes) : std::nullopt;
    if (!sound)
        return;
    // Set before queueing, so playing() is true at once, with or without a worker.
    playing_->store(true);
    if (worker_) {
        // The parsed sound is captured by value, so it outlives this call when the worker runs it
        // later.
        QMetaObject::invokeMethod(
            worker_, [worker = static_cast<PlaybackWorker*>(worker_), s = *sound, loop, p = playing_] { worker->play(s, loop, p); },
            Qt::QueuedConnection);
    }
}

void SoundPlayer::stop()
{
    playing_->store(false);
    if (worker_)
        QMetaObject::invokeMethod(
            worker_, [worker = static_cast<PlaybackWorker*>(worker_)] { worker->stop(); }, Qt::QueuedConnection);
}

} // namespace gui
