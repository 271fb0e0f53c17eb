/*
 * Loads one named scene after a delay, through an Invoke that finds LoadScene by its exposed name.
 */
#include "game/ui/LoadSceneManager.h"

#include "engine/core/World.h"

LoadSceneManager::LoadSceneManager() { Expose("LoadScene", &LoadSceneManager::LoadScene); }

void LoadSceneManager::Start() { Invoke("LoadScene", delay); }

void LoadSceneManager::LoadScene() { world().scenes().LoadScene(sceneName); }
