import Engine as Engine

// The platform's Animator, named again here because Qt Quick's abstract one would otherwise hide it from templates.
Engine.Animator {}
