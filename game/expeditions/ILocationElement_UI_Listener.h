#pragma once
// Told by a location button when its location is completed.
class ILocationElement_UI_Listener {
public:
    virtual ~ILocationElement_UI_Listener() = default;
    virtual void OnComplete() = 0;
};
