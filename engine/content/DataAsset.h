#pragma once

#include <string>

#include "engine/types/TypeBuilder.h"

namespace Engine {

/// Named data that content defines once and any number of objects share. It is loaded on first use and lives as long
/// as the runtime.
class DataAsset : public Trackable {
public:
    using RootType = DataAsset;

    const std::string& Name() const { return _name; }

private:
    friend class ContentLibrary;

    /// Works out what follows from the fields, once they are set. An exception becomes an error with file and line.
    virtual void OnLoad() {}

    std::string _name;
};

}  // namespace Engine
