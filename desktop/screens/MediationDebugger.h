/*
 * Fills a two-column table from rows of names and values. Show makes the screen from its template
 * and writes both texts once, and the bound Close destroys it.
 */
#pragma once

#include "desktop/device/DeviceProfile.h"
#include "engine/Engine.h"
#include "engine/ui/widgets/Label.h"

namespace Desktop {

/// The mediation SDK's screen for testers: a table of its state at the moment of opening.
class MediationDebugger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MediationDebugger>& type) {
        type.Field("names", &MediationDebugger::_names, Engine::Required{})
            .Field("values", &MediationDebugger::_values, Engine::Required{})
            .Method("Close", &MediationDebugger::Close);
    }

    static void Show(const DeviceProfile::Texts& rows) {
        auto& screen = Engine::Template<MediationDebugger>("MediationDebugger").Instantiate();
        // Keeps the table up if the game changes scene underneath it.
        screen.Object().SurviveSceneLoads();
        std::string names;
        std::string values;
        // Each row adds one line to both texts, so a name and its value stay level only while
        // neither holds a line break.
        for (const auto& [name, value] : rows) {
            names += name + '\n';
            values += value + '\n';
        }
        screen._names->SetText(std::move(names));
        screen._values->SetText(std::move(values));
    }

private:
    void Close() { Object().Destroy(); }

    Engine::Ref<Engine::Label> _names;
    Engine::Ref<Engine::Label> _values;
};

}  // namespace Desktop
