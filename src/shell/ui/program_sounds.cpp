#include "shell/ui/program_sounds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>
#include <map>

#include "platform/app_dir.h"
#include "platform/files.h"

namespace {

// The effects played so far, by path. An effect must outlive its playing, so they stay for the run,
// and go before the application does: an effect still playing while Qt's audio goes down crashed
// the process on its way out. So did one still loading: Qt loads a sample on a thread of its own,
// which then raced the program's end.
std::map<std::string, QSoundEffect*>& program_sound_effects() {
    static std::map<std::string, QSoundEffect*> effects;
    return effects;
}

bool any_effect_loading() {
    for (const auto& [path, effect] : program_sound_effects())
        if (effect->status() == QSoundEffect::Loading) return true;
    return false;
}

void release_program_sound_effects() {
    // A sample still loading is let finish (a wave file takes milliseconds), within a bound.
    QElapsedTimer waited;
    waited.start();
    while (any_effect_loading() && waited.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    for (auto& [path, effect] : program_sound_effects()) {
        effect->stop();
        delete effect;
    }
    program_sound_effects().clear();
}

}  // namespace

bool play_program_sound(const std::string& relative) {
    const std::string path = app_path(relative);
    if (!file_exists(path)) return false;
    std::map<std::string, QSoundEffect*>& effects = program_sound_effects();
    if (effects.empty()) qAddPostRoutine(release_program_sound_effects);
    QSoundEffect*& effect = effects[path];
    if (effect == nullptr) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    }
    effect->play();
    return true;
}
