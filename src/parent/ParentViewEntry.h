#pragma once

// What the program and the parent's view module agree on. The module is
// built from the same sources as the program, so the types are shared; the
// version guards against a module left behind by another build.

class QString;
class QWidget;

namespace hakoron {

struct Services;

inline constexpr int ParentViewInterfaceVersion = 4;

struct ParentViewRequest {
    int version = ParentViewInterfaceVersion;
    QWidget* owner = nullptr; // the title; the view is modal to it
    Services* services = nullptr; // the learning record, prompts and sprite sheet
    const QString* child = nullptr; // null for the class view
    int level = 0; // the child's level from their record; 0 when it could not be read
    // The teacher's view of the class on the school's server (class mode)
    // instead of one child's record on this computer.
    bool classScope = false;
};

// The one function the module exports, by this name.
inline constexpr char ParentViewEntryName[] = "hakoronOpenParentView";
using OpenParentView = QWidget* (*)(const ParentViewRequest* request);

} // namespace hakoron

// Opens the view as a window modal to the owner and returns at once; the
// window deletes itself when closed. Null when the request is of another
// version or incomplete.
extern "C" QWidget* hakoronOpenParentView(const hakoron::ParentViewRequest* request);
