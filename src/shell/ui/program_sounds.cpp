#include "shell/ui/program_sounds.h"

#include <QSoundEffect>
#include <QUrl>
#include <map>

#include "platform/app_dir.h"
#include "platform/files.h"

bool play_program_sound(const std::string& relative) {
    const std::string path = app_path(relative);
    if (!file_exists(path)) return false;
    // Owned for the rest of the run: an effect must outlive its playing.
    static std::map<std::string, QSoundEffect*> effects;
    QSoundEffect*& effect = effects[path];
    if (effect == nullptr) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    }
    effect->play();
    return true;
}
