# The game's shared code and its mini-games, one library over the engine.
qv_sources(game_sources core audio components menus presentation games)
add_library(qv_game STATIC ${game_sources})
target_include_directories(qv_game PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(qv_game PUBLIC qv_engine)
