#pragma once
// Frames the player has not saved, kept in a file of their own while they are
// unsaved, so that a close, a crash or a killed process does not lose them:
// the frames, the name box, the delay box and the file they belong to.

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "model/frame_list.h"

namespace tavrimo {

struct UnsavedFrames {
    std::vector<AnimationFrame> frames;
    std::string nameRtf;    // the name box
    std::string delayText;  // the delay box
    QString currentFile;
    friend bool operator==(const UnsavedFrames&, const UnsavedFrames&) = default;
};

// Replaces `file` in one step; false when it could not be written.
bool KeepUnsavedFrames(const QString& file, const UnsavedFrames& unsaved);
// Nothing when there is no such file, or it is damaged or holds no frame.
std::optional<UnsavedFrames> ReadUnsavedFrames(const QString& file);
void ForgetUnsavedFrames(const QString& file);

}  // namespace tavrimo
