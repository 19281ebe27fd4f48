#pragma once
// Stands in for the editor when a script is replayed: a name box that the
// coded-name conversion may refuse, a delay box, and a frame list of 100.

#include <ostream>
#include <string>
#include <vector>

#include "colour/coded_name.h"
#include "script/script_reader.h"

namespace tavrimo::test {

class EditorStandIn : public ScriptSink {
public:
    struct Frame {
        std::string name;
        std::string delay;
        friend bool operator==(const Frame&, const Frame&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Frame& f)
        {
            out << "{" << f.name.substr(0, 40);
            if (f.name.size() > 40)
                out << "... (" << f.name.size() << " bytes)";
            return out << " | " << f.delay.substr(0, 40) << "}";
        }
    };

    bool ShowCodedName(std::string_view codedName) override
    {
        if (!ColouredTextFromCodedName(codedName))
            return false;
        name = codedName;
        return true;
    }
    void SetDelayText(std::string_view delayText) override { delay = delayText; }
    bool AddFrame() override
    {
        if (frames.size() >= 100)
            return false;
        frames.push_back({name, delay});
        return true;
    }

    std::string name;
    std::string delay = "10";
    std::vector<Frame> frames;
};

}  // namespace tavrimo::test
