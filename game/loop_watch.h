// The steps the mode machine can run in one update, and a watch on them for
// tests: when set, LoopTarget reports each step just before it runs it.
#pragma once

enum LoopStepId {
    StepMenu,            // DoMenu
    StepSavingScreen,    // the "Saving" screen over the menu backdrop
    StepLeaveToMenu,     // LoadMenu
    StepAward,           // GiveClothes
    StepTestPlayExit,    // back from test play to the editor
    StepDoGame,          // DoGame
    StepEditor,          // Editor
    StepPackName,        // EnterLevelPackName
    StepAuthor,          // EnterAuthorName
    StepIngame,          // the pause check
    StepPauseMenu,       // PauseMenu
    StepStartGame,       // LoadGame
    StepAfterLevel,      // AfterLevel
    StepOptions,         // Options
    StepRedefineKeys,    // RedefineKeys
    StepEnterYourName,   // EnterYourName
    StepParticles        // DoParticles
};

extern void (*LoopWatch)(int step);
