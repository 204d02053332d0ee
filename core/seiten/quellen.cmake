target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/seiten.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vorlage.cpp
)
