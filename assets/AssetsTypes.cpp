#include "assets/AssetsTypes.h"

#include "assets/AssetsService.h"

namespace Nembril::Assets {

void RegisterAssetsTypes() {
    Types::Register<AssetsService, AssetsConfigNode>();
}

}  // namespace Nembril::Assets
