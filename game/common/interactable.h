#pragma once

// Something the user may act on while the hero is close enough.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual bool CanInteract() const = 0;
};
