pkg_check_modules(GLES REQUIRED IMPORTED_TARGET GLOBAL glesv2)
pkg_check_modules(SDL_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)

target_link_libraries(tarnwick_engine PRIVATE PkgConfig::GLES PkgConfig::SDL_IMAGE)
