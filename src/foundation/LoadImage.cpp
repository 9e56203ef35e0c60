/*
 * Downloads a picture and puts it on the component's node, one download at a time per loader.
 */
#include "foundation/LoadImage.h"

#include "foundation/WWWClient.h"
#include "foundation/core/Config.h"
#include "platform/ui/Picture.h"

LoadImage& LoadImage::of(const Ui::Node& image) {
    auto* existing = image.component<LoadImage>();
    return existing ? *existing : image.add<LoadImage>();
}

void LoadImage::load(const std::string& url) {
    // Otherwise an older, slower download could finish last and replace the newer picture.
    stopRoutines();
    WWWClient www(this, url);
    www.Timeout = 8;
    www.OnDone = [this](const WebReply& reply) {
        if (const Ui::Picture picture = Ui::Picture::decode(reply.text))
            node().setPicture(picture);
    };
    www.Request();
}

// Empty text still stops a running download. "a.png" and "/a.png" lead to the same address.
void LoadImage::loadAvatar(const std::string& avatar) {
    if (avatar.empty())
        stopRoutines();
    else if (avatar.starts_with("http://") || avatar.starts_with("https://"))
        load(avatar);
    else
        load(Config::WEB_URL + (avatar.starts_with('/') ? "" : "/") + avatar);
}
