#pragma once

#include "framework/services/FacadeService.h"

namespace Nembril {

/// Downloads, caches and loads remotely hosted assets.
class IAssetsService : public virtual ICoreService {
public:
    static void Describe(TypeBuilder<IAssetsService>& type) {
        DescribeFacadeService(type, "assetsServiceType", "Nembril.Assets.AssetsService");
    }
};

}  // namespace Nembril
