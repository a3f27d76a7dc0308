// The profile classes as the game stores them, for the runtime's own binary formatter.
using System;
using System.Collections.Generic;

[Serializable]
public class User
{
    public string Name = " ";
    public string Language = "en";
    public int Money = 0;
    public List<string> UnlockedGames;
    public List<Score> Scores;
    public bool[] puzzleLock;
    public bool FirstTime = true;
    public bool Muted = false;
}

[Serializable]
public class Score
{
    public string level;
    public int score;
    public int counter;

    public Score() { }

    public Score(string game, int score, int counter)
    {
        this.level = game;
        this.score = score;
        this.counter = counter;
    }
}
