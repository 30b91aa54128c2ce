pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
target_link_libraries(tarnwick_engine PRIVATE PkgConfig::Bullet)
